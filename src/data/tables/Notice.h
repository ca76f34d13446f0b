#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Xml.h"
#include "runtime/core/Json.h"

namespace data {

/// A notice of the offline notice file.
struct NoWebNoticeData {
    int id = 0;
    std::string title, desc;

    int getId() const { return id; }
    const std::string& getTitle() const { return title; }
    const std::string& getDes() const { return desc; }
};

/// A notice from the server, which may also say when it holds.
struct NoticeData : NoWebNoticeData {
    std::string start, end;

    const std::string& getStartTime() const { return start; }
    const std::string& getEndTime() const { return end; }
};

/// The announcements: the server's, those of the offline notice file and that of the information data file.
class Notice {
public:
    static Notice& getInstanse();

    /// Replaces the server's list by one notice per key of the reply object.
    void explainData(const rt::Json& reply);
    /// Replaces the offline list by one notice per child of the document's root.
    void explainDataXml(const pugi::xml_document& document);
    /// Keeps the text of the first row of the `announcement` section.
    void initAnnouncement(const pugi::xml_node& section);

    /// Each list is absent until it has been filled.
    const std::optional<std::vector<NoticeData>>& getNoticeList() const { return online_; }
    const std::optional<std::vector<NoWebNoticeData>>& getNoticeNoWeb() const { return offline_; }
    /// What the announcement window shows; "--" breaks its lines.
    const std::string& getAnnouncement() const { return announcement_; }

private:
    std::optional<std::vector<NoticeData>> online_;
    std::optional<std::vector<NoWebNoticeData>> offline_;
    std::string announcement_;
};

}  // namespace data
