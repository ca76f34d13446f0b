#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "foundation/Xml.h"
#include "runtime/core/Files.h"
#include "runtime/core/Json.h"
#include "runtime/core/Log.h"

namespace foundation {

/// A data file is missing or unusable. The message names it.
class DataFileError : public std::runtime_error {
public:
    DataFileError(const rt::Path& file, std::string_view problem);

    const rt::Path& file() const { return file_; }

private:
    rt::Path file_;
};

/// Reads data files whole, from the application folder or the storage folder. Every reader throws
/// `DataFileError`.
struct FileUtil {
    /// Says what makes a document with this root unusable; the empty text when it is fine.
    using XmlCheck = std::function<std::string(const pugi::xml_node& root)>;

    static XmlDocument readXML(const std::string& filePath);
    static XmlDocument readStorageXML(const std::string& filePath);
    /// The downloaded copy (under the bare file name) when it parses and passes the check, else the shipped
    /// one.
    static XmlDocument readDataXML(const std::string& shippedPath, const XmlCheck& check = {});

    /// Why `readDataXML` would refuse a file of these bytes; the empty text when it would take it.
    static std::string findXmlProblem(const std::string& text, const XmlCheck& check);

    /// A path is read once a run; every caller gets the same object.
    static const rt::Json& readJSON(const std::string& filePath);
    static const rt::Json& readStrorageJSON(const std::string& filePath);

    /// The bytes of a file of the storage folder, under the same bound as every data file.
    static std::string readStorageText(const std::string& filePath);

    /// Whether a file is there to be read; false for no file at all.
    static bool exists(const rt::Path& file) { return !file.empty() && rt::fileExists(file); }
    /// Whether a downloaded copy is there to be read: a regular file. Anything else at its name (a FIFO, a
    /// folder, a link, which a download never leaves) is passed over for the shipped copy, with one line a
    /// run.
    static bool hasDownload(const rt::Path& file);

    /// What `read(path, downloaded)` makes of a file's downloaded copy; of the shipped copy when there is
    /// none or `read` throws `DataFileError` for it. Why a downloaded copy was refused goes to the log, or
    /// to `refusal`, when given, for the caller's own line.
    template <class Reader>
    static auto readPreferringDownload(const std::string& shippedPath, Reader read,
                                       std::string* refusal = nullptr) {
        const std::string name = rt::Path(shippedPath).filename().string();
        if (hasDownload(rt::storagePath(name))) {
            try {
                return read(name, true);
            } catch (const DataFileError& error) {
                if (refusal)
                    *refusal = rt::clipped(error.what());
                else
                    rt::log("[FileUtil] {}; using the shipped copy", rt::clipped(error.what()));
            }
        }
        return read(shippedPath, false);
    }

    /// One AMF-encoded object. An empty `dir` is the application folder.
    static rt::Json readFromFile(const rt::Path& file);
    static rt::Json readObject(const std::string& fileName, const rt::Path& dir = {});
    /// Write one AMF-encoded object and say whether they could. An empty `dir` is the cache folder.
    static bool writeObjectToApplicationStorage(const rt::Json& object, const std::string& fileName);
    static bool writeObjectToCache(const rt::Json& object, const std::string& fileName,
                                   const rt::Path& dir = {});
};

}  // namespace foundation
