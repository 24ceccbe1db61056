// Templates (the JSON form of panels): parsed, then built into objects with the engine's
// components and the shipped sprites, as a panel is opened, and destroyed again.
#include <cstdint>
#include <string>

#include "runtime/app/Host.h"
#include "runtime/core/GameObject.h"
#include "runtime/template/TemplateNode.h"
#include "runtime/template/Templates.h"
#include "tests/fuzz/support/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::HeadlessHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto node = runtime::parseTemplate(fuzz::AsText(data, size), "fuzz template", error);
    if (!node) return 0;
    runtime::Host& host = fuzz::HeadlessHost();
    runtime::Scene& scene = host.engine().scene();
    if (runtime::GameObject* made = runtime::Templates::main().instantiate(*node, "Fuzz/Template", scene)) {
        host.engine().step();
        made->destroyImmediate();
    }
    return 0;
}
