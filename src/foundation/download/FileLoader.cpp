/*
 * Loads a list of files side by side and shares each download between loaders by key. `load()`
 * takes a `Fetch` from the cache or makes one for each address, then listens for its COMPLETE.
 * Each event leads to `update()`, which recounts the results, calls the stored operations and,
 * after the last file, releases the loader. The scoped `Shared` holds the cache, the extension
 * table and a share of each loader at work, so a loader may outlive its caller's share.
 */
#include "foundation/download/FileLoader.h"

#include <algorithm>
#include <cctype>

#include "foundation/Hashtable.h"
#include "runtime/armature/ArmatureFactory.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scope.h"
#include "runtime/core/Utf8.h"
#include "runtime/display/Image.h"
#include "runtime/display/PictureSize.h"
#include "runtime/net/UrlLoader.h"

namespace foundation {
namespace {

// The cast to `unsigned char` is needed because `std::tolower` is undefined for negative values,
// which bytes above 127 can be.
std::string lowerCase(std::string text) {
    for (char& character : text)
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    return text;
}

}  // namespace

/// One file on its way, which any number of loaders may be waiting for. Raises COMPLETE when it has ended.
struct FileLoader::Fetch : rt::EventDispatcher {
    // Sets `status` before raising COMPLETE, because the listening loaders count their files by
    // that status.
    Fetch(const std::string& url, int type, std::size_t mostBytes) {
        const auto done = [this, url, type](const rt::HttpResponse& response) {
            status = response.ok() && take(url, type, response.body) ? STATUS_COMPLETE : STATUS_ERROR;
            if (status == STATUS_ERROR)
                rt::log(
                    "!![FileLoader Error] ioError,{} ({})", url,
                    response.ok() ? rt::tooLargeClaim(response.body).value_or("unusable") : response.error);
            dispatchEvent(rt::Event(rt::Event::COMPLETE));
        };
        rt::loadUrl(this, url, done, mostBytes);
    }

    // Only media can fail here. `TYPE_BINARY` keeps its bytes as they came; text, XML and unknown
    // types are decoded and encoded again as UTF-8. Media is tried as a picture first and as an
    // armature package second. A package that fails to parse stays in `content`, but `loaded()`
    // hides it.
    bool take(const std::string& url, int type, const std::string& bytes) {
        if (type != TYPE_MEDIA) {
            content.bytes = type == TYPE_BINARY ? bytes : rt::encodeUtf8(rt::decodeUtf8(bytes));
            return true;
        }
        // A picture too large is no package either.
        if (rt::tooLargeClaim(bytes)) return false;
        if (auto texture = rt::Texture::fromBytes(bytes)) {
            content.picture = rt::make<rt::Image>(std::move(texture));
            return true;
        }
        content.package = rt::make<rt::ArmatureFactory>();
        return content.package->parse(url, bytes);
    }

    const Content* loaded() const { return status == STATUS_COMPLETE ? &content : nullptr; }

    int status = STATUS_LOADING;
    Content content;
};

struct FileLoader::Shared {
    TypeMap types{{"png", TYPE_MEDIA}, {"jpg", TYPE_MEDIA}, {"jpeg", TYPE_MEDIA}, {"gif", TYPE_MEDIA},
                  {"qmv", TYPE_MEDIA}, {"txt", TYPE_TEXT},  {"xml", TYPE_XML}};
    // Fetches by key, failed ones included: a later load of such a key fails at once until
    // `unload()` removes it.
    Hashtable<rt::Ptr<Fetch>> cache;
    std::vector<rt::Ptr<FileLoader>> loading;
};

rt::Ptr<FileLoader> FileLoader::load(Options options) {
    auto loader = rt::make<FileLoader>(std::move(options));
    loader->load();
    return loader;
}

const FileLoader::Content* FileLoader::getContent(const std::string& key) {
    // The pointer leads into the `Fetch`, so it is good only while the cache or a loader holds
    // that fetch.
    const auto fetch = rt::scoped<Shared>().cache.get(key);
    return fetch ? fetch->loaded() : nullptr;
}

rt::Ptr<rt::ArmatureFactory> FileLoader::getApplicationDomain(const std::string& key) {
    const Content* content = getContent(key);
    return content ? content->package : nullptr;
}

void FileLoader::unload(const std::vector<std::string>& keys) {
    // Drops the cache's share only; a loader that already has the fetch goes on with it.
    for (const std::string& key : keys) rt::scoped<Shared>().cache.remove(key);
}

void FileLoader::setFileType(const std::string& extension, int type) {
    rt::scoped<Shared>().types[lowerCase(extension)] = type;
}

// The caller's table wins over the shared one: with {"xml", TYPE_BINARY} an XML file stays raw.
// Its keys must be in lower case, since only the extension is converted.
int FileLoader::getFileType(const URL::Part& extension, const TypeMap& typeMap) {
    if (!extension) return TYPE_UNKNOWN;
    for (const TypeMap* table : {&typeMap, &std::as_const(rt::scoped<Shared>().types)}) {
        if (const auto found = table->find(lowerCase(*extension)); found != table->end())
            return found->second;
    }
    return TYPE_UNKNOWN;
}

// `length_` is kept apart from the addresses because `release()` empties the options, while
// `finished()` still needs the count. An empty list gives `STATUS_INITERROR`, so `load()` returns
// without calling anything.
FileLoader::FileLoader(Options options)
    : options_(std::move(options)),
      length_(static_cast<int>(options_.urls.size())),
      status_(length_ > 0 ? STATUS_INIT : STATUS_INITERROR) {
    // Gives each address a key slot, so `load()` can index both lists alike.
    options_.keys.resize(options_.urls.size());
    if (!options_.generateKeys) return;
    std::ranges::transform(options_.urls, options_.keys.begin(),
                           [](const URL& url) { return url.file().value_or(""); });
}

// With types {2, -1} for a.bin and b.png, the first is `TYPE_BINARY` by position and the second
// falls through to its extension, `TYPE_MEDIA`.
int FileLoader::typeOf(std::size_t index) const {
    const auto* forAll = std::get_if<int>(&options_.types);
    const auto* byPosition = std::get_if<std::vector<int>>(&options_.types);
    const auto* byExtension = std::get_if<TypeMap>(&options_.types);
    if (forAll && *forAll >= 0) return *forAll;
    if (byPosition && index < byPosition->size() && (*byPosition)[index] >= 0) return (*byPosition)[index];
    return getFileType(options_.urls[index].fileExtension(), byExtension ? *byExtension : TypeMap());
}

void FileLoader::load() {
    if (status_ != STATUS_INIT) return;
    status_ = STATUS_LOADING;
    auto& shared = rt::scoped<Shared>();
    shared.loading.push_back(rt::share(this));
    for (std::size_t i = 0; i < options_.urls.size(); ++i) {
        const std::string& key = options_.keys[i];
        // Empty keys are never put in, so files without a key miss here. On a hit the type and
        // size limit of the first load stand, and this loader's are ignored.
        auto fetch = shared.cache.get(key);
        if (!fetch) fetch = rt::make<Fetch>(options_.urls[i].toString(), typeOf(i), options_.mostBytes);
        if (!key.empty()) shared.cache.put(key, fetch);
        // A fetch that has ended raises nothing more; the `update()` after the loop counts it, and
        // finishes a load served wholly from the cache.
        if (fetch->status == STATUS_LOADING)
            fetch->addEventListener(rt::Event::COMPLETE, this, &FileLoader::update);
        fetches_.push_back(std::move(fetch));
    }
    update();
}

const FileLoader::Content* FileLoader::getContent(int index) const {
    return index >= 0 && index < std::ssize(fetches_) ? fetches_[index]->loaded() : nullptr;
}

// Counts afresh, so two entries sharing one fetch both count when it ends. With three files and
// one failure, the last call sets `STATUS_ERROR`, runs `failedFun`, then `callback`, and only then
// releases the contents.
void FileLoader::update() {
    succeeded_ = static_cast<int>(std::ranges::count(fetches_, STATUS_COMPLETE, &Fetch::status));
    failed_ = static_cast<int>(std::ranges::count(fetches_, STATUS_ERROR, &Fetch::status));
    if (finished()) {
        status_ = allSucceeded() ? STATUS_COMPLETE : STATUS_ERROR;
        if (!allSucceeded() && options_.failedFun) options_.failedFun();
    }
    if (succeeded_ + failed_ > 0 && options_.callback) options_.callback(*this);
    if (finished()) release();
}

void FileLoader::close() {
    if (status_ != STATUS_LOADING) return;
    // The cache or another loader may keep the fetch going, so its listener must go before the
    // list is cleared.
    for (const auto& fetch : fetches_) fetch->removeEventListener(rt::Event::COMPLETE, this);
    release();
}

void FileLoader::release() {
    status_ = STATUS_DESTROYED;
    options_ = {};
    fetches_.clear();
    // Comes last, because it may give up the last share that keeps this loader alive.
    std::erase(rt::scoped<Shared>().loading, rt::share(this));
}

}  // namespace foundation
