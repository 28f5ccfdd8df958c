#pragma once

// Which child page of the button attribute sheet shows a QJ key, by the
// key's function type and sub-value, and how that page is set up.
class QJAttributePageRules
{
public:
    // Child pages of the sheet's "Button" tab, by index.
    static constexpr int kBasePage = 0;
    static constexpr int kDefaultPage = 1;
    static constexpr int kMenuPage = 2;
    static constexpr int kTakePage = 3;
    static constexpr int kCategoryPage = 4;
    static constexpr int kPresetPage = 5;
    static constexpr int kComboPage = 6;
    static constexpr int kSalvoPage = 7;

    enum class View
    {
        // The previous page stays.
        Keep,
        // The base page is shown without being filled.
        BaseUnfilled,
        Base,
        Menu,
        Default,
        PresetDestination,
        Combo,
        // The salvo page with its font list.
        SalvoFonts,
        // The salvo page without either list.
        SalvoPlain,
        // The salvo page listing the installation's salvos.
        SalvoList,
        // The salvo page listing the partitions of the menu's layout.
        SalvoPartitions,
        FixedList,
        CategoryList,
        GroupList,
    };

    struct Choice
    {
        View view;
        // Category and group lists: destinations rather than sources.
        bool destinations = false;
        // The salvo page's label and list (salvos or partitions) are shown.
        bool listShown = false;
        // The salvo page's "Cmd Type:" label and list are shown.
        bool commandTypeShown = false;

        bool operator==(const Choice&) const = default;
    };

    static Choice For(int function, int subValue);
    // The child page a view shows; -1 for Keep.
    static int PageOf(View view);

private:
    static Choice ForListFunction(int function, int subValue);
};
