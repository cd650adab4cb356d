/*
 * Stores one replaceable callback for each of three camera stages, which the subscriptions made in
 * Awake read when an event fires.
 */
#pragma once

#include <functional>
#include <utility>

#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// Passes on the rendering events of the camera on its object, while it is enabled.
class CameraCallbacks : public QBBehaviour {
public:
    using CameraEventDlg = std::function<void()>;

    const CameraEventDlg& OnPreCullCB() const { return m_OnPreCull; }
    void SetOnPreCullCB(CameraEventDlg callback) { m_OnPreCull = std::move(callback); }
    const CameraEventDlg& OnPreRenderCB() const { return m_OnPreRender; }
    void SetOnPreRenderCB(CameraEventDlg callback) { m_OnPreRender = std::move(callback); }
    const CameraEventDlg& OnPostRenderCB() const { return m_OnPostRender; }
    void SetOnPostRenderCB(CameraEventDlg callback) { m_OnPostRender = std::move(callback); }

protected:
    void Awake() override;

private:
    // The subscriptions refer to these three members themselves, not to copies, so a setter takes
    // effect from the next event without subscribing again.
    CameraEventDlg m_OnPreCull;
    CameraEventDlg m_OnPreRender;
    CameraEventDlg m_OnPostRender;
};

}  // namespace ZADidaz
