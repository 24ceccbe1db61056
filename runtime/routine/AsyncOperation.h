#pragma once
// Anything a routine can wait for that completes on its own: a web request, an asynchronous
// load. Its owner keeps it alive while a routine waits on it and reports completion on the
// main thread (isDone is read there, once per frame).
namespace runtime {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
};

}  // namespace runtime
