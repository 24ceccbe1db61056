#pragma once
// One lazily made instance of a manager type, registered with the manager list and given its
// own empty object, named after the type, under "RootSingle".
#include <memory>

#include "runtime/core/GameObject.h"
#include "runtime/util/TypeName.h"
#include "ui/framework/SingletonBase.h"

namespace sudoku {

template <typename T>
class SingletonHolder : public SingletonBase {
public:
    static T& Instance() {
        if (!created) {
            auto owned = std::unique_ptr<T>(new T());
            T* raw = owned.get();
            m_instance = raw;
            created = true;
            Register(std::move(owned), [] {
                m_instance = nullptr;
                created = false;
                go = {};
            });
            if (runtime::GameObject* root = singleRoot()) {
                runtime::GameObject* own = root->createChild(runtime::typeName<T>());
                own->setAsLastSibling();
                go = own->handle();
            }
        }
        return *m_instance;
    }
    static bool Exists() { return created; }

    runtime::GameObject* GetHostObject() override { return go.get(); }

protected:
    SingletonHolder() = default;

private:
    static inline T* m_instance = nullptr;
    static inline bool created = false;
    static inline runtime::Handle<runtime::GameObject> go;
};

}  // namespace sudoku
