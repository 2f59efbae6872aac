#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <string>

namespace Tamblor::Code::Infrastructure::Services {
namespace Sound {
class ISoundService;
}
namespace StaticData {
class IStaticDataService;
}
namespace Analytics {
class IAnalyticsEventHandler;
}
namespace SaveLoadService {
class IPersistentProgressService;
}
} // namespace Tamblor::Code::Infrastructure::Services

namespace Tamblor::Code::Windows {

/// Base of every window. Its life, in order:
///   injection (Construct, then the subclass's own injection methods);
///   on creation: OnAwake (binds the close button, reports the window as opened);
///   the opener hands the window its data;
///   before its first frame (also while the time scale is 0): Initialize, SubscribeUpdates, LoadStartupData;
///   CloseWindow: reports the window as closed and destroys its node;
///   when the node is destroyed, for whatever reason: Cleanup.
/// A subclass that replaces one of these steps overrides OnCreated, OnFirstFrame or OnDestroyed itself.
class WindowBase : public engine::Component, public engine::di::Injectable<WindowBase> {
public:
    void Construct(Infrastructure::Services::Sound::ISoundService& soundService,
                   Infrastructure::Services::StaticData::IStaticDataService& staticDataService,
                   Infrastructure::Services::Analytics::IAnalyticsEventHandler& analyticsEventHandler,
                   Infrastructure::Services::SaveLoadService::IPersistentProgressService& progressService);

    engine::ui::Button* CloseButton() const { return _closeButton.Get(); }
    void SetCloseButton(engine::ui::Button* button) { _closeButton = button; }
    Infrastructure::Services::Sound::ISoundService* SoundService() const { return _soundService; }
    Infrastructure::Services::StaticData::IStaticDataService* StaticDataService() const { return _staticDataService; }

    virtual void OnAwake();
    virtual void Initialize() {}
    virtual void SubscribeUpdates() {}
    virtual void LoadStartupData() {}
    /// Reports the window as closed and destroys it (at the end of the frame). A window already on its
    /// way out is not closed again, so a double click reports one close.
    virtual void CloseWindow();
    virtual void Cleanup() {}

    /// Content fields: "_closeButton" (a node path to a button). Window classes with fields of their own
    /// call this first from theirs.
    template <class T> static void DescribeFields(engine::assets::ComponentType<T>& type) {
        type.Field("_closeButton", static_cast<engine::Handle<engine::ui::Button> T::*>(&WindowBase::_closeButton));
    }

    void OnCreated() override { OnAwake(); }
    void OnFirstFrame() override;
    void OnDestroyed() override;

protected:
    /// The session number the window events carry (0 before the progress record exists).
    int32_t SessionNumber() const;

private:
    void ReportWindowOpened();
    void ReportWindowClosed();

    engine::Handle<engine::ui::Button> _closeButton;
    Infrastructure::Services::Sound::ISoundService* _soundService = nullptr;
    Infrastructure::Services::StaticData::IStaticDataService* _staticDataService = nullptr;
    Infrastructure::Services::Analytics::IAnalyticsEventHandler* _analyticsEventHandler = nullptr;
    Infrastructure::Services::SaveLoadService::IPersistentProgressService* _progressService = nullptr;
};

} // namespace Tamblor::Code::Windows
