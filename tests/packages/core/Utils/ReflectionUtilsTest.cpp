/*
 * Exercises lookups of registered types by name and access to the members of a singleton reached
 * through one of its static members. Two modules are registered once for the process, while each
 * test gets its own Settings object published through static handles. Lookups go from names to
 * ReflectedType and fill process-wide caches, and the member helpers then go from a type to its
 * singleton and on to a field or property. Because registrations and caches outlive a test,
 * expectations depend on registration order and on names not being reused.
 */
#include "packages/core/Utils/ReflectionUtils.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace Ostrel::Core;
using testsupport::EngineTest;

namespace {
// Target of the member tests. The static handles are what the registered singleton members read,
// so the fixture can swap or clear the object without registering the type again.
struct Settings {
    int volume = 3;
    std::string language = "en";
    static inline Settings* instance = nullptr;
    static inline ObjectHandle hidden;
};
struct SettingsPanel {};
struct Clock {
    static inline Clock* instance = nullptr;
};

// The part before the first comma matters to lookups: Hollowmere is also tried as a namespace,
// which is how a bare Clock can be found.
constexpr const char* kGame = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kWorld = "Hollowmere, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Registered once, before the first lookup: the utilities keep their caches for the process.
void RegisterTypes() {
    // The fixture constructor runs for every test, but the registry lasts for the process, so
    // later calls must do nothing or the modules would be added again.
    static bool done = false;
    if (done) return;
    done = true;
    // This module goes in before the Hollowmere one, and the substring test relies on it being at
    // the front of the assembly list.
    CodeModule& game = TypeRegistry::AddModule(kGame);
    game.AddType<SettingsPanel>("Tarnwick", "SettingsPanel");
    // Instance is read through a lambda on each access, so a change to Settings::instance shows at
    // once. The false on hidden registers it as non-public, and Double is given no setter, which
    // makes it read-only.
    game.AddType<Settings>("Tarnwick", "Settings")
        .StaticProperty<ObjectHandle>("Instance", [] { return TypeRegistry::HandleOf(Settings::instance); })
        .StaticField("hidden", &Settings::hidden, false)
        .Field("volume", &Settings::volume)
        .Property<Settings, std::string>(
            "Language", [](const Settings& s) { return s.language; },
            [](Settings& s, const std::string& v) { s.language = v; })
        .Property<Settings, int>("Double", [](const Settings& s) { return s.volume * 2; });
    CodeModule& world = TypeRegistry::AddModule(kWorld);
    world.AddType<Clock>("Hollowmere", "Clock")
        .StaticProperty<ObjectHandle>("Instance", [] { return TypeRegistry::HandleOf(Clock::instance); });
    // The resource listing test expects exactly these two names, one log entry for each.
    TypeRegistry::RunningModule().manifestResourceNames = {"KvPackages/RemoteConfig", "Tamsel/Animations"};
}

class ReflectionUtilsTest : public EngineTest {
protected:
    // Types must be registered before handles are taken. Settings is a member, so every test
    // starts with volume 3 and language en, whatever an earlier test wrote.
    ReflectionUtilsTest() {
        RegisterTypes();
        Settings::instance = &settings;
        Settings::hidden = TypeRegistry::HandleOf(&settings);
    }
    // The handles point into this fixture, so they are cleared before settings is destroyed;
    // otherwise the statics would dangle until the next test.
    ~ReflectionUtilsTest() override {
        Settings::instance = nullptr;
        Settings::hidden = {};
    }
    Settings settings;
};
}  // namespace

TEST_F(ReflectionUtilsTest, QualifiedLookupsTryEachModuleThenItsNameAsNamespaceAndCache) {
    const ReflectedType* settingsType = ReflectionUtils::GetTypeByQualifiedName("Tarnwick.Settings");
    ASSERT_NE(settingsType, nullptr);
    EXPECT_EQ(settingsType->AssemblyQualifiedName(), std::string("Tarnwick.Settings, ") + kGame);
    EXPECT_EQ(TypeRegistry::TypeOf<Settings>(), settingsType);
    const ReflectedType* clock = ReflectionUtils::GetTypeByQualifiedName("Clock");  // Hollowmere.Clock
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->FullName(), "Hollowmere.Clock");
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("Tarnwick.Missing"), nullptr);
    // A miss is not stored, so a name that failed once is searched for again on the next call.
    EXPECT_EQ(ReflectionUtils::TypeCache().count("Tarnwick.Missing"), 0u);

    const auto& names = ReflectionUtils::AssemblyNames();
    EXPECT_NE(std::find(names.begin(), names.end(), kGame), names.end());
    // A cached name answers without searching: a module added now is not even listed.
    TypeRegistry::AddModule("Late, Version=2.0.0.0");
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("Tarnwick.Settings"), settingsType);
    EXPECT_EQ(std::find(names.begin(), names.end(), "Late, Version=2.0.0.0"), names.end());
}

TEST_F(ReflectionUtilsTest, SubstringLookupsAnswerTheFirstMatchInOrder) {
    // SettingsPanel was registered first and contains "Settings".
    EXPECT_EQ(ReflectionUtils::GetQualifiedName("Settings", "Tarnwick"), std::string("Tarnwick.SettingsPanel, ") + kGame);
    // The namespace has to match as well as the name; otherwise the answer is an empty string.
    EXPECT_EQ(ReflectionUtils::GetQualifiedName("Settings", "Nowhere"), "");
    // The trailing comma ends the type name inside the qualified name. It rules out SettingsPanel,
    // whose text goes on with Panel, and so reaches the second registered type.
    const ReflectedType* t = ReflectionUtils::GetType("Tarnwick.Settings,", "Tarnwick");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Name(), "Settings");
    // The cache key is the full qualified name of the type found, not the fragment that was
    // searched for.
    EXPECT_EQ(ReflectionUtils::TypeCache().at(t->AssemblyQualifiedName()), t);
    EXPECT_EQ(ReflectionUtils::GetType("Nope", ""), nullptr);

    const CodeModule* game = ReflectionUtils::Assemblies().front();
    // Both types of the module share one namespace, which is listed once.
    EXPECT_EQ(ReflectionUtils::GetNameSpaces(game), (std::vector<std::string>{"Tarnwick"}));
    EXPECT_EQ(ReflectionUtils::NameSpaceCache().count(game), 1u);
    EXPECT_TRUE(ReflectionUtils::GetNameSpaces(nullptr).empty());
}

TEST_F(ReflectionUtilsTest, SingletonMembersByName) {
    const ReflectedType* t = TypeRegistry::TypeOf<Settings>();
    // Values come back as std::any, and an empty one means the lookup failed, so has_value is
    // asserted before the cast.
    const std::any volume = ReflectionUtils::GetSingletonField(t, "Instance", "volume");
    ASSERT_TRUE(volume.has_value());
    EXPECT_EQ(std::any_cast<int>(volume), 3);
    EXPECT_EQ(std::any_cast<std::string>(ReflectionUtils::GetSingletonProperty(t, "Instance", "Language")), "en");

    EXPECT_TRUE(ReflectionUtils::SetSingletonField(t, "Instance", "volume", std::any(7)));
    EXPECT_EQ(settings.volume, 7);
    EXPECT_TRUE(ReflectionUtils::SetSingletonProperty(t, "Instance", "Language", std::any(std::string("de"))));
    EXPECT_EQ(settings.language, "de");

    struct Case {
        const char* what;
        bool ok;
    };
    // The calls run while this array is being filled, so every refused write has already happened
    // when the loop checks the results. The volume check after the loop then proves that none of
    // them changed the object.
    const Case refused[] = {
        {"wrong type", ReflectionUtils::SetSingletonField(t, "Instance", "volume", std::any(7.5))},
        {"read-only", ReflectionUtils::SetSingletonProperty(t, "Instance", "Double", std::any(1))},
        {"no member", ReflectionUtils::SetSingletonField(t, "Instance", "missing", std::any(1))},
        {"no singleton member", ReflectionUtils::SetSingletonField(t, "Nothing", "volume", std::any(1))},
        {"non-public needs the flag", ReflectionUtils::SetSingletonField(t, "hidden", "volume", std::any(1), false)},
        {"no type", ReflectionUtils::SetSingletonField(nullptr, "Instance", "volume", std::any(1))},
    };
    for (const Case& c : refused) EXPECT_FALSE(c.ok) << c.what;
    EXPECT_EQ(settings.volume, 7);
    // The member that was refused above is found once the flags ask for static non-public members.
    // It leads to the same object, hence the 7 written earlier through Instance.
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::GetSingletonField(
                  t, "hidden", "volume", false, BindingFlags::Static | BindingFlags::NonPublic)),
              7);

    // An empty singleton member: false and nothing changes.
    Settings::instance = nullptr;
    EXPECT_FALSE(ReflectionUtils::SetSingletonField(t, "Instance", "volume", std::any(9)));
    EXPECT_FALSE(ReflectionUtils::GetSingletonProperty(t, "Instance", "Language").has_value());
    EXPECT_EQ(settings.volume, 7);
}

TEST_F(ReflectionUtilsTest, ManifestResourcesAreLoggedOneALine) {
    ReflectionUtils::PrintManifestResources();
    EXPECT_TRUE(logs.Contains(LogType::Log, "KvPackages/RemoteConfig"));
    EXPECT_TRUE(logs.Contains(LogType::Log, "Tamsel/Animations"));
    EXPECT_EQ(logs.entries.size(), 2u);
}
