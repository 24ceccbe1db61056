#pragma once
// Lazily made single instances that are not registered as managers and get no frame ticks.
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/log/Log.h"
#include "runtime/util/TypeName.h"

namespace sudoku {

template <typename T>
class PlainSingleton {
public:
    static T& Instance() {
        if (!mInstance) {
            mInstance.reset(new T());
            mInstance->Init();
        }
        return *mInstance;
    }
    static bool HasInstance() { return static_cast<bool>(mInstance); }
    // Tests start every case from no instance.
    static void DestroyInstance() { mInstance.reset(); }

    virtual ~PlainSingleton() = default;

protected:
    PlainSingleton() {
        if (mInstance) {
            const std::string message = "This " + runtime::typeName<T>() + " Singleton is not null !";
            runtime::logError("{}", message);
            throw std::logic_error(message);
        }
    }
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> mInstance;
};

}  // namespace sudoku
