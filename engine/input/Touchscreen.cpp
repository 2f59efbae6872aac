/*
 * Keeps the list of touching fingers and follows one of them as the primary touch. Apply returns
 * true only when the primary touch starts, moves or ends; changes to other fingers update the list
 * but return false.
 */
#include "engine/input/Touchscreen.h"

#include <algorithm>

namespace engine::input {

bool Touchscreen::Apply(const SDL_Event& e, const ScreenMapping& screen) {
    if (e.type != SDL_FINGERDOWN && e.type != SDL_FINGERUP && e.type != SDL_FINGERMOTION) return false;
    // SDL can mirror mouse clicks as touches; the mouse device reports those.
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
    _used = true;
    Vec2 p = screen.FromNormalised(e.tfinger.x, e.tfinger.y);
    SDL_FingerID id = e.tfinger.fingerId;
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& t) { return t.id == id; });
    bool isPrimary = _primaryDown && id == _primaryId;
    switch (e.type) {
    case SDL_FINGERDOWN:
        // A second down for a finger already listed is ignored, so ids stay unique and the start
        // position is kept.
        if (it != _touches.end()) return false;
        _touches.push_back({id, p, p});
        if (!_primaryLocked) {
            _primaryLocked = _primaryDown = true;
            _primaryId = id;
            _primaryPosition = _primaryStart = p;
            return true;
        }
        return false;
    case SDL_FINGERMOTION:
        if (it == _touches.end()) return false;
        it->position = p;
        if (isPrimary && !(p == _primaryPosition)) {
            _primaryPosition = p;
            return true;
        }
        return false;
    default: // SDL_FINGERUP
        if (it == _touches.end()) return false;
        _touches.erase(it);
        // The lock outlives the primary finger: if A lifts while B stays, B is not promoted, and a
        // finger C landing then is not primary either.
        if (_touches.empty()) _primaryLocked = false;
        if (isPrimary) {
            _primaryPosition = p;
            _primaryDown = false;
            return true;
        }
        return false;
    }
}

// Returns whether a primary touch was cut short. Its last positions and the used flag are kept.
bool Touchscreen::ReleaseAll() {
    bool any = _primaryDown;
    _touches.clear();
    _primaryDown = _primaryLocked = false;
    return any;
}

} // namespace engine::input
