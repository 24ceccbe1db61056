#pragma once
// Base of everything a weak Handle can point at (objects and components). Each Object owns a
// small life record that its handles share; destroying the Object marks the record dead, so
// every handle reads empty afterwards while the record itself lives on as long as a handle does.
#include <cstdint>

namespace runtime {

namespace detail {
// Counted by hand, not by std::shared_ptr: everything runs on the main thread, so the
// counts need no atomics and copying a handle stays a plain increment.
struct Life {
    std::uint32_t refs = 1;
    bool alive = true;

    void retain() { ++refs; }
// g++ 12 sees a use after free where two handles of one record die in a row (it does not
// follow the count); there is none.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
    static void release(Life* life) {
        if (--life->refs == 0) delete life;
    }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
};
}  // namespace detail

class Object {
public:
    Object() : life_(new detail::Life) {}
    virtual ~Object() {
        life_->alive = false;
        detail::Life::release(life_);
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    detail::Life* life() const { return life_; }
    // Makes every handle read empty now, ahead of the memory going (the engine frees
    // destroyed things only once no hook is running).
    void expireHandles() { life_->alive = false; }

private:
    detail::Life* life_;
};

}  // namespace runtime
