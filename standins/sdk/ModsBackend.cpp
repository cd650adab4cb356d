/*
 * Serves a catalogue of mods held in memory: a fixed set built by the constructor, followed by
 * those that AddMod appends. Calls enter through Serve, which decodes the request, checks the
 * user, writes the call to the journal and then picks the branch by method name. The branches work
 * on the shared list m_Mods, mostly through Find, and Record turns a mod into the reply as the
 * asking user sees it. Images take a second path: UploadImage stores the bytes and answers an
 * address, which the web route set up in Start serves. Start has to run before the first call.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/text/Strings.h"
#include "standins/sdk/SdkBackend.h"

namespace StandIns {
namespace {

constexpr const char* c_ModService = "Kavrin.Api.Mod.ModApi";
constexpr int c_MalformedModCall = 3;
constexpr int c_UnknownModCall = 12;
constexpr int c_ModDoesNotExist = 23702;
constexpr int c_NotModAuthor = 23703;
constexpr int c_ModVersionDoesNotExist = 23704;
constexpr int c_NameIsBlank = 23726;
constexpr int c_ProfileUrlTaken = 23731;
constexpr int c_StockMods = 120;
constexpr int c_StatusPublic = 2;
constexpr int c_ImageJpg = 1;
constexpr int c_ImagePng = 2;
// UploadStatus sends these values to the client, and AddModVersion sets the first of them.
constexpr int c_UploadStarted = 1;
constexpr int c_UploadCompleted = 3;
constexpr std::size_t c_MaxImageBytes = 4 * 1024 * 1024;

const char* const c_Types[] = {"type-costume", "type-stage", "type-song"};
const char* const c_Tags[] = {"tag-duet", "tag-rock", "tag-pop", "tag-party"};
const char* const c_Complaints[] = {"complaint-offensive", "complaint-broken"};

/// The mods service: 120 mods of its own and those that players add, searched, sorted and paged as the client asks.
/// Uploaded images are kept in memory and served at the address that the upload answers; a new version's upload
/// reports itself started once and completed from then on.
class ModsBackend : public Service {
public:
    explicit ModsBackend(World& world) : m_World(world) {
        SdkBackend::RouteCalls(world, c_ModService,
                               [this](const WebCall& call, const std::string& method) { return Serve(call, method); });
        // The values follow from the number alone, so the list is the same on each run. Mod 1 gets
        // type-stage, the tags tag-rock and tag-duet, and 37 downloads. The downloads repeat after
        // 101 mods, so mod 102 has 37 again and a sort by downloads meets ties.
        for (int i = 1; i <= c_StockMods; ++i) {
            Mod mod;
            mod.Id = fmt::format("mod-{:03}", i);
            mod.ProfileUrl = fmt::format("stage-pack-{:03}", i);
            mod.Name = fmt::format("Stage Pack {:03}", i);
            mod.Type = c_Types[i % 3];
            // The two tags can be equal: for mod 5, both 5 % 4 and (5 / 4) % 4 are 1.
            mod.Tags = {c_Tags[i % 4], c_Tags[(i / 4) % 4]};
            mod.Author = "zr-studio";
            mod.Downloads = (i * 37) % 101;
            m_Mods.push_back(std::move(mod));
        }
    }

    void Start() override {
        m_Backend = &m_World.Get<SdkBackend>();
        // The pattern has to cover the names that UploadImage makes, such as image-1-thumbnail;
        // its one group is the name that Image looks up.
        m_World.Route("GET", "/mods/images/([\\w-]+)",
                      [this](const WebCall& call) { return Image(call.Captures.at(0)); });
    }

private:
    struct Mod {
        std::string Id;
        std::string ProfileUrl;
        std::string Name;
        std::string Type;
        std::vector<std::string> Tags;
        std::string Author;
        int Downloads = 0;
        std::map<std::string, int> Ratings;  // by user: 1 like, 2 dislike
        // A set, so subscribing twice counts once and Record can send its size as the number of
        // subscribers.
        std::set<std::string> Subscribers;
        // In the order in which they were added; Record sends the last one as the current version.
        std::vector<std::string> Versions;
        std::map<std::string, int> Uploads;  // status by version tag
        int Complaints = 0;
    };

    // Counts from the ratings on each call and keeps no total. A user has one entry in the map, so
    // a changed rating moves from one count to the other without any correction.
    int Count(const Mod& mod, int rating) const {
        return static_cast<int>(std::count_if(mod.Ratings.begin(), mod.Ratings.end(),
                                              [&](const auto& entry) { return entry.second == rating; }));
    }

    // Builds the message for one mod. Most of it is the same for everyone, but the account part
    // holds the asking user's own rating and subscription, which is why the user is passed in.
    ProtoWriter Record(const Mod& mod, const std::string& user) const {
        ProtoWriter tags;
        ProtoWriter search;
        search.Message(1, ProtoWriter().Text(1, mod.Type))
            .Message(2, ProtoWriter().Text(1, mod.Author))
            .Number(3, c_StatusPublic);
        for (const auto& tag : mod.Tags) {
            search.Message(4, ProtoWriter().Text(1, tag));
        }
        const auto rating = mod.Ratings.find(user);
        ProtoWriter account;
        // Number leaves out zeros, so for a user who neither rated nor subscribed the account
        // message is present but empty.
        account.Number(1, rating == mod.Ratings.end() ? 0 : rating->second).Number(3, mod.Subscribers.contains(user));
        ProtoWriter record;
        record.Message(1, ProtoWriter().Text(1, mod.Id).Text(2, mod.ProfileUrl))
            .Message(2, ProtoWriter().Text(1, mod.Name))
            .Message(3, search)
            .Message(5, ProtoWriter()
                            .Number(1, Count(mod, 1))
                            .Number(2, Count(mod, 2))
                            .Number(3, mod.Downloads)
                            .Number(4, static_cast<std::int64_t>(mod.Subscribers.size())))
            .Message(7, account);
        // A mod without versions must skip this, as back() on an empty vector is undefined.
        if (!mod.Versions.empty()) {
            record.Message(8, ProtoWriter().Text(1, mod.Versions.back()));
        }
        return record;
    }

    static std::string Lower(std::string text) {
        // The lambda takes an unsigned char because std::tolower is undefined for the negative
        // values that a plain char can have.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    // Collects a repeated text field in the order sent. ProtoMessage::Text would give only the
    // last value.
    static std::vector<std::string> Texts(const ProtoMessage& message, int number) {
        std::vector<std::string> texts;
        for (const ProtoField& field : message.Fields()) {
            if (field.Number == number && field.Type == 2) {
                texts.push_back(field.Bytes);
            }
        }
        return texts;
    }

    // A mod has to pass all conditions, and a condition left empty lets it through, so an empty
    // filter matches the whole list. Tags and types differ: the mod must have all the tags asked
    // for, but only one of the types. The types type-stage and type-song with tag-rock find
    // mod-001, for example.
    bool Matches(const Mod& mod, const ProtoMessage& filter, const std::string& user) const {
        const std::string name = filter.Text(3);
        if (!name.empty() && Lower(mod.Name).find(Lower(name)) == std::string::npos) {
            return false;
        }
        for (const auto& tag : Texts(filter, 2)) {
            if (std::find(mod.Tags.begin(), mod.Tags.end(), tag) == mod.Tags.end()) {
                return false;
            }
        }
        const auto types = Texts(filter, 4);
        if (!types.empty() && std::find(types.begin(), types.end(), mod.Type) == types.end()) {
            return false;
        }
        const std::string author = filter.Message(1).Text(1);
        if (!author.empty() && mod.Author != author) {
            return false;
        }
        return filter.Number(7) == 0 || mod.Subscribers.contains(user);
    }

    // Selects, sorts and then cuts out one page, in that order, so that pages follow the sorted
    // list and the total counts all matches. The pointers in found lead into m_Mods, which must
    // not grow while they are in use.
    WebReply GetMods(const ProtoMessage& request, const std::string& user) {
        std::vector<const Mod*> found;
        const bool byId = request.Has(3);
        const bool byUrl = request.Has(4);
        const ProtoMessage filter = request.Message(5);
        for (const Mod& mod : m_Mods) {
            // An id takes precedence over a profile address, and either one switches the filter
            // off.
            if (byId    ? mod.Id == request.Text(3)
                : byUrl ? mod.ProfileUrl == request.Text(4)
                        : Matches(mod, filter, user)) {
                found.push_back(&mod);
            }
        }
        const ProtoMessage sorting = request.Message(6);
        const auto key = sorting.Number(1);
        const bool descending = sorting.Number(2) == 2;
        // A stable sort keeps mods with equal keys in the order of m_Mods, so they do not change
        // places between two page requests. An unknown key makes all mods equal and thus leaves
        // that order untouched.
        std::stable_sort(found.begin(), found.end(), [&](const Mod* a, const Mod* b) {
            const auto less = [&](const Mod* x, const Mod* y) {
                switch (key) {
                    case 1:
                        return x->Name < y->Name;
                    case 2:
                        return x->Downloads < y->Downloads;
                    case 3:
                        return Count(*x, 1) < Count(*y, 1);
                    default:
                        return false;
                }
            };
            // Descending order swaps the operands. Negating the result would call equal mods less
            // than each other, which std::stable_sort does not allow.
            return descending ? less(b, a) : less(a, b);
        });
        const ProtoMessage token = request.Message(2).Message(1);
        // Limiting the start to the number found turns a position past the end into an empty page.
        const auto skip = static_cast<std::size_t>(std::min<std::uint64_t>(token.Number(1), found.size()));
        const auto take = static_cast<std::size_t>(token.Number(2));
        ProtoWriter reply;
        std::size_t sent = 0;
        for (std::size_t i = skip; i < found.size() && sent < take; ++i, ++sent) {
            reply.Message(1, Record(*found[i], user));
        }
        // The first number is where the next page starts. With 120 mods found, a skip of 100 and a
        // take of 50, the reply holds 20 mods, followed by 120, 50 and 120.
        reply.Message(2, ProtoWriter()
                             .Number(1, static_cast<std::int64_t>(skip + sent))
                             .Number(2, static_cast<std::int64_t>(take))
                             .Number(3, static_cast<std::int64_t>(found.size())));
        return SdkBackend::Reply(reply);
    }

    // Answers the stored status and then moves it on, so asking changes the state. After
    // AddModVersion the first call gives 1 and later ones give 3, until the same tag is added
    // again.
    WebReply UploadStatus(const ProtoMessage& request) {
        Mod* mod = Find(request.Text(2));
        if (mod == nullptr) {
            return SdkBackend::Status(c_ModDoesNotExist, "Mod does not exist");
        }
        const auto upload = mod->Uploads.find(request.Text(3));
        if (upload == mod->Uploads.end()) {
            return SdkBackend::Status(c_ModVersionDoesNotExist, "Mod version does not exist");
        }
        const int status = upload->second;
        upload->second = c_UploadCompleted;
        return SdkBackend::Reply(ProtoWriter().Number(1, status));
    }

    // Accepts an image only if its first bytes and the stated extension name the same format; PNG
    // bytes sent as JPEG are refused. Both checks come before anything is stored.
    WebReply UploadImage(const ProtoMessage& request) {
        const std::string data = request.Text(2);
        const auto extension = request.Number(4);
        const bool png = data.starts_with("\x89PNG\r\n\x1A\n");
        const bool jpg = data.starts_with("\xFF\xD8\xFF");
        if ((extension != c_ImagePng || !png) && (extension != c_ImageJpg || !jpg)) {
            return SdkBackend::Status(c_MalformedModCall, "The image is no PNG or JPEG file of the extension given");
        }
        if (data.size() > c_MaxImageBytes) {
            return SdkBackend::Status(c_MalformedModCall, "The image is larger than 4 MB");
        }
        // The number counts stored entries, thumbnails included: after image-1 with a thumbnail
        // comes image-3. Names stay unique because entries are not removed.
        const std::string name = fmt::format("image-{}", m_Images.size() + 1);
        const std::string address = fmt::format("https://{}/mods/images/", m_World.WebHost());
        m_Images[name] = {data, png ? "image/png" : "image/jpeg"};
        ProtoWriter image;
        image.Text(1, address + name);
        if (request.Number(3) != 0) {
            // The thumbnail is the image itself: the client only passes the address on.
            m_Images[name + "-thumbnail"] = m_Images[name];
            image.Text(2, address + name + "-thumbnail");
        }
        return SdkBackend::Reply(ProtoWriter().Message(1, image));
    }

    WebReply Image(const std::string& name) const {
        const auto found = m_Images.find(name);
        if (found == m_Images.end()) {
            return {404, "No such image"};
        }
        return {200, found->second.first, found->second.second};
    }

    // Searches the list from the start and gives null for an unknown id. The pointer holds only
    // until AddMod appends to m_Mods, which may move the elements.
    Mod* Find(const std::string& id) {
        const auto found = std::find_if(m_Mods.begin(), m_Mods.end(), [&](const Mod& mod) { return mod.Id == id; });
        return found == m_Mods.end() ? nullptr : &*found;
    }

    WebReply Serve(const WebCall& call, const std::string& method) {
        ProtoMessage request;
        try {
            request = ProtoMessage::Read(UnframeCall(call.Body));
        } catch (const ProtoError& error) {
            return SdkBackend::Status(c_MalformedModCall, error.what());
        }
        const auto checked = m_Backend->CheckUser(call, request.Message(1));
        if (std::holds_alternative<WebReply>(checked)) {
            return std::get<WebReply>(checked);
        }
        const std::string& user = std::get<std::string>(checked);
        // Written after the user check and before the method is looked at, so the journal also
        // shows calls that fail later or are not served, but not those of refused users.
        m_World.GetJournal().Record("sdk.mod", {{"call", method}});

        if (method == "GetMods") {
            return GetMods(request, user);
        }
        if (method == "RateMod" || method == "UpdateDownloads" || method == "SubmitModComplaint") {
            Mod* mod = Find(request.Text(2));
            if (mod == nullptr) {
                return SdkBackend::Status(c_ModDoesNotExist, "Mod does not exist");
            }
            if (method == "RateMod") {
                // Replaces the user's earlier rating. A request without the field stores 0, which
                // counts as neither like nor dislike.
                mod->Ratings[user] = static_cast<int>(request.Number(3));
            } else if (method == "UpdateDownloads") {
                ++mod->Downloads;
            } else {
                // All reasons are checked before the complaint is counted, so one unknown reason
                // leaves both the counter and the journal unchanged.
                for (const auto& reason : Texts(request, 3)) {
                    if (std::find(std::begin(c_Complaints), std::end(c_Complaints), reason) == std::end(c_Complaints)) {
                        return SdkBackend::Status(c_MalformedModCall, "Unknown complaint type " + reason);
                    }
                }
                ++mod->Complaints;
                m_World.GetJournal().Record("sdk.mod.complaint", {{"mod", mod->Id}});
            }
            return SdkBackend::Reply(ProtoWriter());
        }
        if (method == "SubscribeToMod" || method == "UnsubscribeFromMod") {
            // The ids are handled one after another. An unknown id ends the call, while the
            // changes made for the ids before it remain.
            for (const auto& id : Texts(request, 2)) {
                Mod* mod = Find(id);
                if (mod == nullptr) {
                    return SdkBackend::Status(c_ModDoesNotExist, "Mod does not exist");
                }
                if (method == "SubscribeToMod") {
                    mod->Subscribers.insert(user);
                } else {
                    mod->Subscribers.erase(user);
                }
            }
            return SdkBackend::Reply(ProtoWriter());
        }
        // The lists sent here come from the same constants as the stock mods and the complaint
        // check, so a complaint type taken from this reply is accepted by SubmitModComplaint.
        if (method == "GetModsParameters") {
            ProtoWriter group;
            group.Text(1, "Style").Number(5, 1);
            for (const char* tag : c_Tags) {
                group.Message(4, ProtoWriter().Text(1, tag));
            }
            ProtoWriter reply;
            reply.Message(1, group);
            for (const char* type : c_Types) {
                reply.Message(2, ProtoWriter().Text(1, type));
            }
            reply.Text(3, "P7D");
            for (const char* complaint : c_Complaints) {
                reply.Message(4, ProtoWriter().Text(1, complaint));
            }
            reply.Message(5, ProtoWriter().Number(1, 64 * 1024).Number(2, 4 * 1024 * 1024));
            return SdkBackend::Reply(reply);
        }
        if (method == "GetModsStat") {
            const auto subscribed = std::count_if(m_Mods.begin(), m_Mods.end(),
                                                  [&](const Mod& mod) { return mod.Subscribers.contains(user); });
            const auto created =
                std::count_if(m_Mods.begin(), m_Mods.end(), [&](const Mod& mod) { return mod.Author == user; });
            return SdkBackend::Reply(ProtoWriter()
                                         .Number(1, created)
                                         .Number(2, static_cast<std::int64_t>(m_Mods.size()))
                                         .Number(3, subscribed)
                                         .Number(4, created));
        }
        if (method == "AddMod") {
            const ProtoMessage mandatory = request.Message(2);
            const ProtoMessage additional = request.Message(3);
            // Trimming serves only the test; the name is stored as the client sent it.
            if (Engine::Strings::Trim(mandatory.Text(1)).empty()) {
                return SdkBackend::Status(c_NameIsBlank, "The mod's name is blank");
            }
            Mod mod;
            // The list only grows, so its size gives an unused number: the first mod added is
            // mod-121.
            mod.Id = fmt::format("mod-{:03}", m_Mods.size() + 1);
            mod.Name = mandatory.Text(1);
            // Without an address of its own, a mod uses its id, and that too has to pass the
            // uniqueness check below.
            mod.ProfileUrl = additional.Text(4).empty() ? mod.Id : additional.Text(4);
            if (std::any_of(m_Mods.begin(), m_Mods.end(),
                            [&](const Mod& other) { return other.ProfileUrl == mod.ProfileUrl; })) {
                return SdkBackend::Status(c_ProfileUrlTaken, "The profile address is taken");
            }
            mod.Type = additional.Text(1);
            mod.Tags = Texts(additional, 2);
            mod.Author = user;
            // Copied and not moved, because the reply below still reads the id.
            m_Mods.push_back(mod);
            return SdkBackend::Reply(ProtoWriter().Text(1, mod.Id));
        }
        if (method == "AddModVersion") {
            Mod* mod = Find(request.Text(2));
            if (mod == nullptr) {
                return SdkBackend::Status(c_ModDoesNotExist, "Mod does not exist");
            }
            // The author is the user who called AddMod, as CheckUser named them; stock mods belong
            // to zr-studio.
            if (mod->Author != user) {
                return SdkBackend::Status(c_NotModAuthor, "Only the mod's author adds versions");
            }
            const std::string tag = request.Message(4).Text(1);
            mod->Versions.push_back(tag);
            // Adding a tag a second time sets its status back to started and appends it to the
            // versions again.
            mod->Uploads[tag] = c_UploadStarted;
            return SdkBackend::Reply(ProtoWriter());
        }
        if (method == "GetModVersionUploadStatus") {
            return UploadStatus(request);
        }
        if (method == "UploadModImage") {
            return UploadImage(request);
        }
        return SdkBackend::Status(c_UnknownModCall, "The call " + method + " is not served here");
    }

    World& m_World;
    SdkBackend* m_Backend = nullptr;
    std::vector<Mod> m_Mods;
    std::map<std::string, std::pair<std::string, std::string>> m_Images;  // bytes and content type by name
};

const Registered<ModsBackend> c_ModsBackend;

}  // namespace
}  // namespace StandIns
