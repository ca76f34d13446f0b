#include "foundation/FileUtil.h"

#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>

#include "runtime/core/Scope.h"
#include "runtime/net/amf/Amf.h"
#include "runtime/store/AtomicFile.h"
#include "runtime/store/SafeJson.h"

namespace foundation {
namespace {

constexpr const char* kCacheFolder = "cache";

struct JsonMemo : std::map<std::string, rt::Json> {};
/// The downloaded copies that were no regular file, each of which has said so once this run.
struct PassedOver : std::set<std::string> {};

/// Far above any data file that ships or is downloaded; a larger one is damage, and is not read into memory.
constexpr std::uintmax_t kMostDataFileBytes = 16 << 20;

std::string bytesOf(const rt::Path& file) {
    auto bytes = rt::readFile(file, kMostDataFileBytes);
    if (!bytes) throw DataFileError(file, "missing, unreadable or too large");
    return std::move(*bytes);
}

/// Returns what is wrong with the text, if anything.
std::string parseInto(pugi::xml_document& document, const std::string& text,
                      const FileUtil::XmlCheck& check) {
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) return fmt::format("not XML ({} at byte {})", result.description(), result.offset);
    return check ? check(document.document_element()) : "";
}

XmlDocument parseXml(const rt::Path& file, const FileUtil::XmlCheck& check = {}) {
    auto document = std::make_shared<pugi::xml_document>();
    const std::string problem = parseInto(*document, bytesOf(file), check);
    if (!problem.empty()) throw DataFileError(file, problem);
    return document;
}

const rt::Json& memoisedJson(const std::string& key, const rt::Path& file) {
    auto& memo = rt::scoped<JsonMemo>();
    if (const auto found = memo.find(key); found != memo.end()) return found->second;
    auto object = rt::parseJsonObject(bytesOf(file));
    if (!object) throw DataFileError(file, "not a JSON object");
    return memo.emplace(key, std::move(*object)).first->second;
}

bool writeObject(const rt::Json& object, const rt::Path& file) {
    const std::error_code error = rt::writeFileAtomically(file, rt::amf::encode(object));
    if (error) rt::log("[FileUtil] cannot write {}: {}", file.string(), error.message());
    return !error;
}

}  // namespace

DataFileError::DataFileError(const rt::Path& file, std::string_view problem)
    : runtime_error(fmt::format("{}: {}", file.string(), problem)), file_(file) {}

bool FileUtil::hasDownload(const rt::Path& file) {
    const rt::FileKind kind = rt::fileKind(file);
    if (kind == rt::FileKind::Other && rt::scoped<PassedOver>().insert(file.string()).second)
        rt::log("[FileUtil] {} is not a regular file; using the shipped copy", file.string());
    return kind == rt::FileKind::Regular;
}

XmlDocument FileUtil::readXML(const std::string& filePath) {
    return parseXml(rt::applicationPath(filePath));
}

XmlDocument FileUtil::readStorageXML(const std::string& filePath) {
    return parseXml(rt::storagePath(filePath));
}

std::string FileUtil::readStorageText(const std::string& filePath) {
    return bytesOf(rt::storagePath(filePath));
}

XmlDocument FileUtil::readDataXML(const std::string& shippedPath, const XmlCheck& check) {
    return readPreferringDownload(shippedPath, [&](const std::string& path, bool downloaded) {
        return parseXml(downloaded ? rt::storagePath(path) : rt::applicationPath(path), check);
    });
}

std::string FileUtil::findXmlProblem(const std::string& text, const XmlCheck& check) {
    pugi::xml_document document;
    return parseInto(document, text, check);
}

const rt::Json& FileUtil::readJSON(const std::string& filePath) {
    return memoisedJson(filePath, rt::applicationPath(filePath));
}

const rt::Json& FileUtil::readStrorageJSON(const std::string& filePath) {
    return memoisedJson(filePath, rt::storagePath(filePath));
}

rt::Json FileUtil::readFromFile(const rt::Path& file) {
    try {
        return rt::amf::decode(bytesOf(file));
    } catch (const rt::amf::Error& error) {
        throw DataFileError(file, error.what());
    }
}

rt::Json FileUtil::readObject(const std::string& fileName, const rt::Path& dir) {
    return readFromFile((dir.empty() ? rt::applicationPath() : dir) / fileName);
}

bool FileUtil::writeObjectToApplicationStorage(const rt::Json& object, const std::string& fileName) {
    return writeObject(object, rt::storagePath(fileName));
}

bool FileUtil::writeObjectToCache(const rt::Json& object, const std::string& fileName, const rt::Path& dir) {
    return writeObject(object, (dir.empty() ? rt::storagePath(kCacheFolder) : dir) / fileName);
}

}  // namespace foundation
