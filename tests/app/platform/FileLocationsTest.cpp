// Where the program keeps its files: beside itself when it may write there, else in
// the user's config folder; read-only data beside it or in the installed data folder.
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "app/platform/FileLocations.h"

using namespace pigmora::platform;

namespace fs = std::filesystem;

namespace {

// How a row gives the config-home value passed to ChooseAppPath: absent, an absolute folder inside
// the machine, a relative path, or an empty string. By the rows below, only the absolute value is
// ever followed.
enum class Xdg { Unset, Absolute, Relative, Empty };

// A program folder PREFIX/bin, a home and a config home in one temporary folder.
struct Machine {
    // Only the program folder and the home are made. The config home under xdg is left for
    // ChooseAppPath to create, which the test then checks with is_directory.
    Machine()
    {
        fs::create_directories(ProgramFolder());
        fs::create_directories(Home());
    }
    // The destructor body runs before the root member is destroyed, so the owner's write access
    // comes back before QTemporaryDir removes the tree.
    ~Machine() { fs::permissions(ProgramFolder(), fs::perms::owner_all, fs::perm_options::add); }

    fs::path Root() const { return root.path().toStdString(); }
    fs::path ProgramFolder() const { return Root() / "prefix" / "bin"; }
    fs::path Home() const { return Root() / "home"; }
    fs::path ConfigHome() const { return Root() / "xdg"; }
    // Takes write away from owner, group and others so that IsWritableFolder sees the program
    // folder as read-only.
    void ProtectProgramFolder() const
    {
        fs::permissions(ProgramFolder(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    std::optional<std::string> XdgValue(Xdg xdg) const
    {
        switch (xdg) {
        case Xdg::Unset: return std::nullopt;
        case Xdg::Absolute: return ConfigHome().string();
        case Xdg::Relative: return std::string("relative/config");
        case Xdg::Empty: return std::string();
        }
        // Reached only for a value outside the four enumerators; it is treated like Unset.
        return std::nullopt;
    }

    QTemporaryDir root;
};

// Makes the parent folders first, then writes one byte so that a regular file exists for
// FindDataFile to find.
void Touch(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry the Xdg enum.
Q_DECLARE_METATYPE(Xdg)

class FileLocationsTest : public QObject {
    Q_OBJECT

private slots:
    // The rule the rows spell out: a writable program folder is used as it is, unless
    // PREFIX/share/pigmora exists. Otherwise the choice is XDG/pigmora when the value is absolute,
    // else HOME/.config/pigmora. For example, a read-only folder with an empty value gives
    // home/.config/pigmora, and an installed, writable one with no value gives the same.
    void foldersFollowTheProgramFolder_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<bool>("installed");  // PREFIX/share/pigmora is there
        QTest::addColumn<Xdg>("xdg");
        QTest::addColumn<QString>("expected");  // relative to the machine's root
        QTest::newRow("writable, XDG set") << false << false << Xdg::Absolute << "prefix/bin";
        QTest::newRow("writable, XDG unset") << false << false << Xdg::Unset << "prefix/bin";
        QTest::newRow("read-only, XDG set") << true << false << Xdg::Absolute << "xdg/pigmora";
        QTest::newRow("read-only, XDG unset") << true << false << Xdg::Unset << "home/.config/pigmora";
        QTest::newRow("read-only, XDG empty") << true << false << Xdg::Empty << "home/.config/pigmora";
        QTest::newRow("read-only, XDG relative") << true << false << Xdg::Relative << "home/.config/pigmora";
        QTest::newRow("installed, writable, XDG set") << false << true << Xdg::Absolute << "xdg/pigmora";
        QTest::newRow("installed, writable, XDG unset") << false << true << Xdg::Unset << "home/.config/pigmora";
        QTest::newRow("installed, read-only") << true << true << Xdg::Absolute << "xdg/pigmora";
    }

    // Each row gets a fresh machine, applies installed and protect to it, then asks ChooseAppPath
    // with the row's config-home value and home. The chosen path must equal root/expected, exist,
    // and be writable.
    void foldersFollowTheProgramFolder()
    {
        QFETCH(bool, protect);
        QFETCH(bool, installed);
        QFETCH(Xdg, xdg);
        QFETCH(QString, expected);
        Machine machine;
        if (installed)
            fs::create_directories(machine.Root() / "prefix" / "share" / "pigmora");
        if (protect)
            machine.ProtectProgramFolder();
        const fs::path chosen = ChooseAppPath(machine.ProgramFolder(), machine.XdgValue(xdg), machine.Home().string());
        QCOMPARE(QString::fromStdString(chosen.string()),
                 QString::fromStdString((machine.Root() / expected.toStdString()).string()));
        QVERIFY(fs::is_directory(chosen));  // created on the first start
        QVERIFY(IsWritableFolder(chosen));
        // A relative config-home value is never turned into a folder under the machine's root.
        QVERIFY(!fs::exists(machine.Root() / "relative"));
    }

    // IsWritableFolder is false both for a path that does not exist and for a folder without write
    // permission.
    void missingProgramFolderIsNotWritable()
    {
        Machine machine;
        QVERIFY(IsWritableFolder(machine.ProgramFolder()));
        QVERIFY(!IsWritableFolder(machine.Root() / "absent"));
        machine.ProtectProgramFolder();
        QVERIFY(!IsWritableFolder(machine.ProgramFolder()));
    }

    // FindDataFile looks beside the program first, then in PREFIX/share/pigmora, reached from the
    // program folder's parent. It gives an empty path when neither place holds a regular file.
    void dataFilesAreFoundBesideTheProgramFirst()
    {
        Machine machine;
        const fs::path installed = machine.Root() / "prefix" / "share" / "pigmora" / "todaytip.ini";
        const fs::path beside = machine.ProgramFolder() / "todaytip.ini";
        QVERIFY(FindDataFile(machine.ProgramFolder(), "todaytip.ini").empty());
        Touch(installed);
        QCOMPARE(FindDataFile(machine.ProgramFolder(), "todaytip.ini"), installed);
        // A trailing separator on the program folder must still lead up to PREFIX, not stop at
        // prefix/bin.
        QCOMPARE(FindDataFile(machine.ProgramFolder() / "", "todaytip.ini"), installed);
        Touch(beside);
        QCOMPARE(FindDataFile(machine.ProgramFolder(), "todaytip.ini"), beside);
        fs::create_directories(machine.ProgramFolder() / "guide");
        QVERIFY(FindDataFile(machine.ProgramFolder(), "guide").empty());  // a folder is no file
    }
};

QTEST_MAIN(FileLocationsTest)
#include "FileLocationsTest.moc"
