#pragma once
// An empty component that only hosts routines, for services that are not components.
#include "runtime/core/Component.h"

namespace runtime {

class RoutineHost : public Cloneable<RoutineHost> {};

}  // namespace runtime
