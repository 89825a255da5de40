#pragma once
// Every word the player sees, by id, in the language of the device: read once from the content folder's
// table/String_Kelvand.json, which holds each text in Korean, Japanese, English and simplified and traditional Chinese.

#include <map>
#include <string>
#include <string_view>

#include "foundation/startup/singleton.h"
#include "platform/core/composite_format.h"

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    /// The system's language as the game codes it, set by the app before the manager is made.
    static inline std::string systemCountryCode = "US";
    /// The plain preference that keeps a language the player chose over the system's.
    static constexpr const char* SAVE_KEY_LANGUAGE = "LANGUAGE";

    std::string countryCode = "KR";
    bool isLoaded = false;

    /// The text of an id in the current language; empty when there is none (also before loading).
    const std::string& LoadText(int id) const;
    /// The text of an id used as a composite format; empty when there is none.
    template <class... A>
    std::string LoadText(int id, const A&... args) const {
        const std::string& format = LoadText(id);
        return format.empty() ? std::string() : engine::FormatText(format, args...);
    }
    /// Makes code the current language; an unknown code logs and leaves no texts.
    void SetCountry(std::string_view code);
    /// Reads the text file; false (logged) when it cannot be read or is not a text file. The start scene then shows
    /// an error instead of waiting for ever.
    bool Load(const std::string& dataFolder);
    bool LoadFailed() const { return loadFailed_; }
    /// Ids asked for after loading that have no text in this language (the scripted player's lint reports them).
    const std::vector<int>& MissingIds() const { return missingIds_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct Row {
        int id;
        std::map<std::string, std::string, std::less<>> byLanguage;
    };
    std::vector<Row> rows_;
    std::map<int, std::string> data;
    mutable std::vector<int> missingIds_;
    bool loadFailed_ = false;
    bool started_ = false;
};
