#pragma once

#include <gmock/gmock.h>

#include "engine/assets/data_node.h"
#include "engine/platform/application.h"
#include "engine/scene/object_loader.h"
#include "support/log_capture.h"

namespace Engine {

/// An application whose objects are written as data. No test may log an error.
class ApplicationTest : public testing::Test {
protected:
    explicit ApplicationTest(const ApplicationOptions& options = {}) : app(options) {}
    void TearDown() override { EXPECT_THAT(log.Errors, testing::IsEmpty()); }

    static GameObject& Add(const std::string& json) { return LoadObject(DataNode::Parse(json, "test.json")); }
    template <class T>
    static T& Add(const std::string& json) {
        return *Ref(Add(json).GetComponent<T>());
    }
    void Run(int frames) {
        while (frames-- > 0) app.Step();
    }

    Testing::LogCapture log;
    Application app;
};

}  // namespace Engine
