/*
 * Prints what is in flash as console text. DisplayStatus brings the flash data in through
 * FlashInitStage0, checks the presence marker, and then prints the panel settings and the device
 * counts. The two inventory displays take an encoding that the caller already has: one walks its
 * table of contents, the other follows the panel menu list to the menus it names.
 */
#include "configDisplay.h"

#include "configObject.h"
#include "flashdata.h"
#include "panelConfig.h"

#include <stdio.h>

static void cdDashLine(void)
{
    printf("------------------------------------------------\n");
}

/* Asks for the type with any id, so the count is that of a single object and not a sum over
   several. Without one the result is -1, which the status display prints as the count. */
static int cdEntryCountOfFirst(FLASH_STRUCT_ENCODING_DATA* encoding, uint16_t type)
{
    FLASH_TOC_ENTRY* toc;
    FLASH_OBJECT_HEADER header;
    if (ConfigObjectFindHeader(encoding, type, CONFIG_OBJECT_ANY_ID, &toc, &header) != 0)
    {
        printf("###DBG MdataInit(0) -1\n");
        return -1;
    }
    return header.entryCount;
}

int GetCountSources(FLASH_STRUCT_ENCODING_DATA* encoding)
{
    return cdEntryCountOfFirst(encoding, CONFIG_OBJECT_TYPE_SOURCETABLE_DATA);
}

int GetCountDestinations(FLASH_STRUCT_ENCODING_DATA* encoding)
{
    return cdEntryCountOfFirst(encoding, CONFIG_OBJECT_TYPE_DESTTABLE_DATA);
}

int GetFlashVersionEncoding(const FLASH_STRUCT_ENCODING_DATA* encoding)
{
    return encoding->version;
}

int CheckFlashEncodingValidFlag(const FLASH_STRUCT_ENCODING_DATA* encoding)
{
    return encoding->dataPresent == CONFIG_DATA_PRESENT_ENCODING;
}

static const char* cdFrontPanelTypeText(uint32_t type)
{
    /* The order follows the panel type numbers of clPanelType, so type 2 prints QJ80; a new type
       needs its text in both tables. */
    static const char* const frontPanelTypeText[] = {"NONE", "QJ32", "QJ80", "QJ16"};
    return frontPanelTypeText[type];
}

static void cdDeviceCounts(FLASH_STRUCT_ENCODING_DATA* encoding)
{
    /* The marker is tested first, since the lookups behind the counts read the encoding's
       contents. */
    if (!CheckFlashEncodingValidFlag(encoding))
    {
        printf("ZEBQJ Source Count is          INVALID\n");
        printf("ZEBQJ Destination Count is     INVALID\n");
        return;
    }
    printf("ZEBQJ Source Count is          %-4d\n", GetCountSources(encoding));
    printf("ZEBQJ Destination Count is     %-4d\n", GetCountDestinations(encoding));
}

static void cdSettingsAndCounts(FLASH_STRUCT_ENCODING_DATA* encoding)
{
    /* A bad router marker is reported but does not stop the display; the settings below are
       printed either way. */
    if (PanelConfig_GetRouterComDataPresent() != CONFIG_DATA_PRESENT_ROUTER_COM)
    {
        printf("ERROR!: Flash Router Comm Present Flag [%x] is bad\n", PanelConfig_GetRouterComDataPresent());
        cdDashLine();
    }
    printf("ZEBQJ Name is                  [%s]\n", PanelConfig_GetPanelNameText());
    printf("ZEBQJ Model is                 [%s]\n", PanelConfig_GetPanelModelText());
    printf("ZEBQJ Node Number is           [%d]\n", PANEL_NODE_NUMBER);
    printf("ZEBQJ Interface Type is        [%s]\n", PanelConfig_GetRouterConfigTypeText());
    cdDeviceCounts(encoding);
    printf("ZEBQJ Destination Clear Mode is   %-3d\n", (int)PanelConfig_GetDestinationClearMode());
    printf("ZEBQJ Front Panel Type is         %s\n", cdFrontPanelTypeText(PanelConfig_GetFrontPanelType()));
    cdDashLine();
    printf("ZEBQJ Flash Version Info\n");
    printf("ZEBQJ Panel Flash Version is   [%d]\n", PanelConfig_GetVersionFlashTop());
    printf("ZEBQJ Ecoding Flash Version is [%d]\n", GetFlashVersionEncoding(encoding));
    cdDashLine();
    cdDashLine();
    printf("ZEBQJ Controller Ip Address is [%s]\n", PanelConfig_GetControllerIPAddress());
}

int DisplayStatus(void)
{
    printf("\n########################################### \n");
    printf("#########   ZEBQJ STATUS DISPLAY  ######### \n");
    printf("########################################### \n");
    int result = FlashInitStage0();
    FLASH_STRUCT_ENCODING_DATA* encoding = FlashEcodingBasePtrGet();
    /* A failed load gives -1 after the banner alone. A bad presence marker further down prints an
       error and still returns 0, so the result tells only whether the data could be loaded. */
    if (result != 0 || encoding == NULL)
        return -1;
    if (PanelConfig_GetDataPresent() == CONFIG_DATA_PRESENT_ALL)
        cdSettingsAndCounts(encoding);
    else
        printf("ERROR!: Flash Present Flag [%x] is bad\n", PanelConfig_GetDataPresent());
    cdDashLine();
    return 0;
}

static void cdInventoryEntry(FLASH_STRUCT_ENCODING_DATA* encoding, const FLASH_TOC_ENTRY* toc, int index)
{
    FLASH_OBJECT_HEADER header;
    /* An object whose header cannot be read is left out without a message, which shows as a gap in
       the idx numbers. */
    if (ConfigObjectHeaderGet(encoding, toc, &header) != 0)
        return;
    /* The precision in %8.8s limits each label to 8 characters, so a label that fills all 8 needs
       no terminator and a longer one keeps the columns aligned. */
    printf(" ## TOC HDR idx %3d QID %4d type %2d cnt %4d name [%-32.32s] btn t [%8.8s] m [%8.8s] b [%8.8s]\n"
           "                    desc [%s]\n\n",
           index, toc->UniQID, toc->type, header.entriesLoaded, header.name, header.buttonLabel[FLASH_BTN_LABEL_TOP],
           header.buttonLabel[FLASH_BTN_LABEL_MID], header.buttonLabel[FLASH_BTN_LABEL_BTM], header.description);
}

int DisplayFlashInventory(FLASH_STRUCT_ENCODING_DATA* encoding)
{
    const FLASH_TABLE_OF_CONTENTS* contents = &encoding->flashToc;
    printf("======== PANEL CONFIG INVENTORY DISPLAY ========\n");
    printf("\n ## total Entries %3d / cfgDataPool used %5d / remain %5d\n\n", contents->flashTocNextIndex,
           (int)encoding->flashHdrNextOffset, (int)(FLASH_POOL_WRITE_SIZE - encoding->flashHdrNextOffset));
    /* The count comes from the encoding itself, so the array size limits the walk as well. */
    for (int n = 0; n < contents->flashTocNextIndex && n < FLASH_TOC_MAX_ENTRIES; n++)
        cdInventoryEntry(encoding, &contents->entries[n], n);
    printf("======== PANEL CONFIG INVENTORY DISPLAY END ========\n");
    return 0;
}

int DisplayEncodingByInventory(FLASH_STRUCT_ENCODING_DATA* encoding)
{
    FLASH_TOC_ENTRY* toc;
    FLASH_OBJECT_HEADER header;
    if (ConfigObjectFindHeader(encoding, CONFIG_OBJECT_TYPE_PANEL_MENU_LIST, CONFIG_OBJECT_ANY_ID, &toc, &header) != 0)
    {
        printf("DEBI(-1)\n");
        return -1;
    }
    printf("========\nDisplay Encoding By Inventory\n========\n");
    /* The walk ends at entriesLoaded and not at entryCount, so slots that were never filled are
       not decoded. */
    for (uint16_t i = 0; i < header.entriesLoaded; i++)
    {
        CONFIGDATA_PANELMENU_LIST_ENTRY entry;
        ConfigDataPanelMenuListDecode(ConfigObjectEntryGet(encoding, toc, i), &entry);
        ConfigObjectPanelMenuDisplayByIndex(encoding, entry.panelMenuTableUniQID, 0);
    }
    printf("========\nDisplay Encoding By Inventory END\n========\n");
    return 0;
}
