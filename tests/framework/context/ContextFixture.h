#pragma once

#include <memory>

#include "framework/context/ContextManager.h"
#include "framework/log/QBLog.h"
#include "tests/support/base/BaseFixture.h"
#include "tools/gallery/framework/extras/context/SampleMessageIds.h"

namespace ZADidaz::Context {

/// A fresh context manager, with the sample title's messages registered and every context log type on.
class ContextFixture : public Testing::BaseFixture {
protected:
    ContextFixture() {
        Samples::RegisterSampleRecreators();
        QBLog::EnableLogType(ContextManager::c_SyncTag, true);
        QBLog::EnableLogType(ContextManager::c_NetTag, true);
        QBLog::EnableLogType("Debug", true);
        QBLog::EnableLogType("FSMDump", true);
    }

    std::shared_ptr<ContextManager> m_Manager = ContextManager::Instance();
};

}  // namespace ZADidaz::Context
