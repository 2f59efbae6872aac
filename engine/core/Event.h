#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

/// Multicast callback. Subscribers are keyed by owner + member function (or an explicit token) so they
/// can be removed again. Subscribing or unsubscribing during a raise is safe: new handlers are called from
/// the next raise on, removed ones are not called again.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes owner->method. Subscribing the same pair twice adds it twice, like a multicast delegate.
    template <class T, class R> void Subscribe(T* owner, R (T::*method)(Args...)) {
        Add(owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
    }
    template <class T, class R> void Unsubscribe(T* owner, R (T::*method)(Args...)) { Remove(owner, KeyOf(method)); }

    /// Subscribes a free handler under a token (any address the caller owns).
    void Subscribe(const void* token, Handler handler) { Add(token, {}, std::move(handler)); }
    void Unsubscribe(const void* token) { Remove(token, {}); }
    /// Removes every handler of the owner, whatever its method.
    void UnsubscribeAll(const void* owner) {
        for (auto& e : _entries)
            if (e.owner == owner) e.alive = false;
        Compact();
    }

    bool HasSubscribers() const {
        for (auto& e : _entries)
            if (e.alive) return true;
        return false;
    }
    size_t SubscriberCount() const {
        size_t n = 0;
        for (auto& e : _entries) n += e.alive ? 1 : 0;
        return n;
    }

    /// Calls every handler in subscription order; does nothing when nobody listens.
    void Raise(Args... args) {
        if (_entries.empty()) return;
        ++_raising;
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (!_entries[i].alive) continue;
            Handler h = _entries[i].handler; // a handler may unsubscribe itself while running
            h(args...);
        }
        --_raising;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    void Clear() {
        for (auto& e : _entries) e.alive = false;
        Compact();
    }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* owner;
        Key key;
        Handler handler;
        bool alive;
    };

    template <class M> static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key), "member pointer too large");
        Key k{};
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    void Add(const void* owner, Key key, Handler h) { _entries.push_back({owner, key, std::move(h), true}); }
    void Remove(const void* owner, Key key) {
        // Remove the most recent matching subscription, like a delegate's -=.
        for (size_t i = _entries.size(); i-- > 0;) {
            auto& e = _entries[i];
            if (e.alive && e.owner == owner && e.key == key) {
                e.alive = false;
                break;
            }
        }
        Compact();
    }
    void Compact() {
        if (_raising > 0) return;
        std::erase_if(_entries, [](const Entry& e) { return !e.alive; });
    }

    std::vector<Entry> _entries;
    int _raising = 0;
};

} // namespace engine
