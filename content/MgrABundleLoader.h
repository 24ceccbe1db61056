#pragma once
// What the garden calls to get one object or one picture out of a bundle: one loader per
// bundle number, joined loads, bundles cached for the run, and a bundle opened for one object
// unloaded as soon as that object has been delivered (the "common" bundles excepted).
// Objects come as prefabs: the template and its pictures, from which copies are made.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/BundleInfo.h"
#include "content/BundleLoader.h"
#include "play/common/SingletonHolder.h"

namespace runtime {
class BundlePrefab;
class GameObject;
class Sprite;
}  // namespace runtime

namespace sudoku {

class MgrABundleLoader : public SingletonHolder<MgrABundleLoader> {
public:
    static constexpr const char* TypeName = "MgrABundleLoader";
    using InfoPtr = std::shared_ptr<BundleInfo>;
    using PrefabPtr = std::shared_ptr<runtime::BundlePrefab>;
    using SpritePtr = std::shared_ptr<runtime::Sprite>;
    using OnObject = std::function<void(PrefabPtr)>;
    using OnPicture = std::function<void(SpritePtr)>;
    using OnProgress = BundleLoader::OnProgress;
    using OnFail = BundleLoader::OnFail;

    void Init(std::function<void()> callback) override;
    void LateTick() override;

    void LoadObject(const InfoPtr& info, const std::string& name, OnObject onObject, OnProgress onProgress,
                    OnFail onFail, bool needLoadAB);
    void LoadPicture(const InfoPtr& info, const std::string& name, OnPicture onPicture, OnFail onFail,
                     bool needLoadAB);
    BundleLoader* LoadBundle(const InfoPtr& info, BundleLoader::OnBundle onBundle, OnProgress onProgress,
                             OnFail onFail, bool needLoadAB);
    void DisposeBundle(const InfoPtr& info);

    void LoadObjectFromBundle(const InfoPtr& info, const BundlePtr& bundle, const std::string& name, OnObject callback);
    void LoadPictureFromBundle(const InfoPtr& info, const BundlePtr& bundle, const std::string& name,
                               OnPicture callback);
    static PrefabPtr LoadBundleObj(const BundlePtr& bundle, const std::string& name);
    // A copy of a delivered object under parent, its materials pointed at the installed shaders.
    static runtime::GameObject* Instantiate(const PrefabPtr& prefab, runtime::GameObject* parent);

    bool HasLoader(int id) const { return loaders.count(id) > 0; }

private:
    friend class SingletonHolder<MgrABundleLoader>;
    MgrABundleLoader() = default;
    void Forget(int id);

    std::map<int, std::unique_ptr<BundleLoader>> loaders;
    // Loaders forgotten on failure are kept until the end of the frame: their callbacks may
    // still be on the stack.
    std::vector<std::unique_ptr<BundleLoader>> retired;
};

}  // namespace sudoku
