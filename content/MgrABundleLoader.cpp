/*
 * Gets a bundle through the loader for its number, takes one prefab or sprite out of it and
 * delivers that. The first LoadObject or LoadPicture for a number goes through LoadBundle, and its
 * callback disposes of the bundle after delivery; later ones bind to the loader already in the map
 * and do not dispose after delivery. This works because a loader answers its newest caller first
 * and the first caller last. Loaders leave the map through Forget, which parks them until
 * LateTick.
 */
#include "content/MgrABundleLoader.h"

#include "runtime/bundle/AssetBundle.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/log/Log.h"
#include "storage/PersistUtil.h"

namespace sudoku {

void MgrABundleLoader::Init(std::function<void()> callback) {
    SingletonBase::Init(std::move(callback));
    BundleLoader::Init();
    initing = false;
    inited = true;
}

void MgrABundleLoader::LateTick() { retired.clear(); }

void MgrABundleLoader::Forget(int id) {
    auto it = loaders.find(id);
    if (it == loaders.end()) return;
    retired.push_back(std::move(it->second));
    loaders.erase(it);
}

BundleLoader* MgrABundleLoader::LoadBundle(const InfoPtr& info, BundleLoader::OnBundle onBundle,
                                           OnProgress onProgress, OnFail onFail, bool needLoadAB) {
    if (!info) {
        if (onFail) onFail();
        return nullptr;
    }
    const int id = info->id;
    // The index makes an empty slot for a new number; a filled one keeps its loader and the info
    // that loader was made with.
    auto& slot = loaders[id];
    if (!slot) {
        slot = std::make_unique<BundleLoader>();
        slot->Init(info);
    }
    // Taken before BindCallBack, which may answer at once: a refused name runs Forget inside the
    // call and erases the slot. The pointer then lasts until the next LateTick.
    BundleLoader* loader = slot.get();
    loader->BindCallBack(
        [onBundle = std::move(onBundle)](BundlePtr bundle) {
            if (onBundle) onBundle(std::move(bundle));
        },
        std::move(onProgress),
        [this, id, onFail = std::move(onFail)] {
            // Forgotten first, so a retry from onFail gets a new loader.
            Forget(id);
            if (onFail) onFail();
        },
        needLoadAB);
    return loader;
}

void MgrABundleLoader::LoadObject(const InfoPtr& info, const std::string& name, OnObject onObject,
                                  OnProgress onProgress, OnFail onFail, bool needLoadAB) {
    if (!info) return;
    if (auto it = loaders.find(info->id); it != loaders.end() && it->second) {
        it->second->BindCallBack(
            [this, info, name, onObject, needLoadAB](BundlePtr bundle) {
                if (needLoadAB) LoadObjectFromBundle(info, bundle, name, onObject);
            },
            std::move(onProgress), std::move(onFail), true);
        return;
    }
    LoadBundle(
        info,
        [this, info, name, onObject, needLoadAB](BundlePtr bundle) {
            // A download-only request ends here; onObject is not called.
            if (!needLoadAB) return;
            LoadObjectFromBundle(info, bundle, name, [this, info, onObject](PrefabPtr prefab) {
                if (onObject) onObject(std::move(prefab));
                DisposeBundle(info);
            });
        },
        std::move(onProgress), std::move(onFail), needLoadAB);
}

// Same route as LoadObject, without progress reports.
void MgrABundleLoader::LoadPicture(const InfoPtr& info, const std::string& name, OnPicture onPicture, OnFail onFail,
                                   bool needLoadAB) {
    if (!info) return;
    if (auto it = loaders.find(info->id); it != loaders.end() && it->second) {
        it->second->BindCallBack(
            [this, info, name, onPicture, needLoadAB](BundlePtr bundle) {
                if (needLoadAB) LoadPictureFromBundle(info, bundle, name, onPicture);
            },
            nullptr, std::move(onFail), true);
        return;
    }
    LoadBundle(
        info,
        [this, info, name, onPicture, needLoadAB](BundlePtr bundle) {
            if (!needLoadAB) return;
            LoadPictureFromBundle(info, bundle, name, [this, info, onPicture](SpritePtr sprite) {
                if (onPicture) onPicture(std::move(sprite));
                DisposeBundle(info);
            });
        },
        nullptr, std::move(onFail), needLoadAB);
}

void MgrABundleLoader::LoadObjectFromBundle(const InfoPtr& info, const BundlePtr& bundle, const std::string& name,
                                            OnObject callback) {
    // No bundle means no delivery: the loader is dropped and the callback stays uncalled.
    if (!bundle) {
        DisposeBundle(info);
        return;
    }
    // A missing name gives null, which is still delivered, so receivers must accept null and the
    // first caller's disposal happens all the same.
    PrefabPtr prefab = LoadBundleObj(bundle, name);
    if (callback) callback(std::move(prefab));
}

void MgrABundleLoader::LoadPictureFromBundle(const InfoPtr& info, const BundlePtr& bundle, const std::string& name,
                                             OnPicture callback) {
    if (!bundle) {
        DisposeBundle(info);
        return;
    }
    SpritePtr sprite;
    if (bundle->hasPicture(name)) sprite = bundle->picture(name);
    else runtime::logError("Error in MgrABundleLoader LoadBundleObj: >{}<", name);
    if (callback) callback(std::move(sprite));
}

MgrABundleLoader::PrefabPtr MgrABundleLoader::LoadBundleObj(const BundlePtr& bundle, const std::string& name) {
    if (!bundle || !bundle->hasObject(name)) {
        runtime::logError("Error in MgrABundleLoader LoadBundleObj: >{}<", name);
        return nullptr;
    }
    return bundle->prefab(name);
}

runtime::GameObject* MgrABundleLoader::Instantiate(const PrefabPtr& prefab, runtime::GameObject* parent) {
    runtime::Engine* engine = runtime::Engine::current();
    // Without a running engine there is no scene to put the copy in.
    if (!prefab || !engine) return nullptr;
    runtime::GameObject* made = prefab->instantiate(engine->scene(), parent);
    if (made) PersistUtil::RebindShaders(made);
    return made;
}

void MgrABundleLoader::DisposeBundle(const InfoPtr& info) {
    if (!info) return;
    auto it = loaders.find(info->id);
    if (it == loaders.end()) return;
    // For a "common" bundle Dispose returns early, so the bundle stays cached although its loader
    // goes. Forget parks the loader because this may run inside one of its own callbacks.
    if (it->second) it->second->Dispose();
    Forget(info->id);
}

}  // namespace sudoku
