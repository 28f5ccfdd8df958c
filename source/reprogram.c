/*
 * Receives a pushed file piece by piece, checks it and runs the tools that apply it, and also
 * answers identification and locate commands. processStartFileCmd keeps the announced details and
 * allocates the buffer, processFileDataPkt fills it, and processEndFileCmd compares the CRC and
 * acts on the file type. These calls share fileInfo and one buffer, so one transfer can be open at
 * a time and a new start discards the previous one. Tools run one after another, and the caller
 * waits for each to end.
 */
#include "reprogram.h"

#include "crc.h"
#include "panel.h"
#include "panelConfig.h"
#include "zebqj.h"

#include <errno.h>
#include <inttypes.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>

extern char** environ;

#define REPROG_COMMAND_LINE_SIZE 256
#define REPROG_VERSION_SENT 8
#define REPROG_MODEL_OFFSET 15
#define REPROG_GZIP_FAILED 4
#define REPROG_NOT_STARTED (-1)
#define REPROG_EXPORT_OUTPUT "/var/tmp/panelconfig_export-out.conf"

/* The buffer is owned here. It is released by a new start or once ConvertToFile has written it,
   and fileBufferAllocated tells whether it exists. */
static INTERNAL_REPROG_DATA fileInfo;
static uint8_t* fileBuffer;
static int fileBufferAllocated;

/* ---- identification and locate ---- */

static void reprogSetId(const char idData[REPROG_ID_SIZE])
{
    /* One byte longer than the ID, because the 32 received bytes need not end in a zero. The model
       text is the part from offset 15 on. */
    char text[REPROG_ID_SIZE + 1];
    memcpy(text, idData, REPROG_ID_SIZE);
    text[REPROG_ID_SIZE] = '\0';
    PanelConfig_SetPanelLomaID(text, 0);
    PanelConfig_SetPanelNameText(text, 0);
    PanelConfig_SetPanelModelText(text + REPROG_MODEL_OFFSET, 1);
}

static void reprogGetId(INTERNAL_REPROG_DATA* request)
{
    /* Copies a full 32 bytes whatever the text length, so the stored ID must be at least that
       large. */
    memcpy(request->idData, PanelConfig_GetPanelLomaID(), REPROG_ID_SIZE);
    request->nodeID = PANEL_NODE_NUMBER;
    request->inv[0] = 0;
    request->inv[1] = 1;
    memset(request->swVersion, 0, sizeof request->swVersion);
    /* At most 8 of the 32 zeroed bytes are filled, so the version stays zero-terminated. */
    memcpy(request->swVersion, globalPanelVersion, strnlen(globalPanelVersion, REPROG_VERSION_SENT));
}

/* Command 6 stores the ID from the request, 8 fills the answer into the same structure. Other
   commands change nothing and also give 0. */
int processIDPacket(INTERNAL_REPROG_DATA* request)
{
    if (request->command == 6)
        reprogSetId(request->idData);
    else if (request->command == 8)
        reprogGetId(request);
    return 0;
}

/* The identification has no answer on this link. */
int SendIDPacket(void)
{
    return 0;
}

int ProcessLocatePacket(const INTERNAL_REPROG_DATA* request)
{
    if (request->command == 51)
        return PANEL_LocatePanel(1);
    if (request->command == 52)
        return PANEL_LocatePanel(0);
    return 0;
}

/* ---- the pushed file ---- */

static void reprogFree(void)
{
    free(fileBuffer);
    fileBuffer = NULL;
    fileBufferAllocated = 0;
}

static uint32_t reprogFileMax(void)
{
    const char* text = getenv(REPROG_FILE_MAX_VARIABLE);
    if (text == NULL || *text == '\0')
        return REPROG_FILE_MAX_DEFAULT;
    /* Text without a leading number reads as 0, which leaves an empty file as the only one
       accepted. */
    return (uint32_t)strtoul(text, NULL, 10);
}

static void reprogPrintStart(void)
{
    printf("******LOMA StartFileCmdInfo*******\n");
    printf("    FileOptions     = 0x%x\n", fileInfo.OptionBits);
    printf("    FileChecksum    = 0x%" PRIx32 "\n", fileInfo.FileChecksum);
    printf("    FileLength      = %" PRIu32 " (0x%08" PRIx32 ")\n", fileInfo.FileLength, fileInfo.FileLength);
    printf("    ReprogType      = %d\n", fileInfo.ReprogramType);
    printf("    CompressionType = %d\n", fileInfo.CompressionType);
}

int processStartFileCmd(const INTERNAL_REPROG_DATA* request)
{
    uint32_t limit = reprogFileMax();
    fileInfo = *request;
    /* The packet's data belongs to the caller, so the kept copy must not hold on to its address. */
    fileInfo.dataPtr = NULL;
    reprogPrintStart();
    /* The old buffer goes before the length check, so after a refused start the data packets are
       refused too. */
    reprogFree();
    if (fileInfo.FileLength > limit)
    {
        printf("******LOMA file length %" PRIu32 " is over the limit of %" PRIu32 "\n", fileInfo.FileLength, limit);
        return 1;
    }
    /* One byte at least, so that an empty file still has its buffer. */
    fileBuffer = calloc(fileInfo.FileLength ? fileInfo.FileLength : 1u, 1);
    if (fileBuffer == NULL)
        return 1;
    fileBufferAllocated = 1;
    return 0;
}

/* Each packet is placed by its own offset, so order does not matter and the sequence number is
   only printed. Bytes that never arrive stay zero from calloc and are part of the CRC at the end. */
int processFileDataPkt(const INTERNAL_REPROG_DATA* request)
{
    printf(".");
    if (!fileBufferAllocated)
    {
        printf("\n******LOMA file data %d refused: no file started\n", request->SequenceNumber);
        return -1;
    }
    /* Subtracting avoids a 32-bit wrap that offset plus length could have, and the first test
       keeps the subtraction from going below zero. With a file of 100 bytes, offset 90 takes 10
       bytes but not 11. */
    if (request->ByteOffset > fileInfo.FileLength || request->DataLength > fileInfo.FileLength - request->ByteOffset)
    {
        printf("\n******LOMA file data %d refused: offset %" PRIu32 " length %" PRIu32
               " beyond the file length %" PRIu32 "\n",
               request->SequenceNumber, request->ByteOffset, request->DataLength, fileInfo.FileLength);
        return -1;
    }
    memcpy(fileBuffer + request->ByteOffset, request->dataPtr, request->DataLength);
    return 0;
}

/* Gives 2 if the file cannot be opened, 3 if writing falls short and 4 if unpacking fails. The
   buffer survives results 2 and 3 and is gone after the others. */
int ConvertToFile(void)
{
    int compressed = fileInfo.CompressionType == REPROG_COMPRESSION_GZIP;
    const char* name = compressed ? REPROG_CONFIG_FILE_GZ : REPROG_CONFIG_FILE;
    FILE* file = fopen(name, "wb");
    if (file == NULL)
    {
        printf("Couldn't open [%s]\n", name);
        return 2;
    }
    size_t length = fileBufferAllocated ? fileInfo.FileLength : 0u;
    size_t written = length ? fwrite(fileBuffer, 1, length, file) : 0u;
    int closed = fclose(file);
    /* fclose writes out the last buffered bytes, so a full disk may show only in its result. */
    if (written != length || closed != 0)
        return 3;
    reprogFree();
    /* With -f gzip replaces an existing panel.conf instead of stopping at it. */
    if (compressed && executeCommand(REPROG_GZIP_PROGRAM " -f -d " REPROG_CONFIG_FILE_GZ) != 0)
        return REPROG_GZIP_FAILED;
    return 0;
}

/* Only 0 passes: exit codes, signal results such as 0x109 and -1, whose low 16 bits are 0xFFFF,
   all count as failures. */
static int reprogFailed(int status)
{
    return (status & 0xFFFF) != 0;
}

/* Programs the flash files from the text and asks for the restart. */
static int reprogConfigure(const char* text)
{
    char line[REPROG_COMMAND_LINE_SIZE];
    snprintf(line, sizeof line, "zebqjConfig program %s", text);
    if (reprogFailed(executeCommand(line)))
        return REPROG_PROGRAM_FAILED;
    globalPanelReprogrammed = 1;
    return REPROG_DONE;
}

static int reprogProgramConfig(void)
{
    int written = ConvertToFile();
    if (written != 0)
    {
        printf("******LOMA preparing [%s] failed (%d)\n", REPROG_CONFIG_FILE, written);
        return REPROG_PROGRAM_FAILED;
    }
    return reprogConfigure(REPROG_CONFIG_FILE);
}

/* The export tool works on the "panel.conf" already in the folder. */
static int reprogProgramExport(void)
{
    if (reprogFailed(executeCommand("zebqj_VarcExportConfig " REPROG_CONFIG_FILE " " REPROG_EXPORT_OUTPUT
                                    " panelconfig_export-base.conf")))
        return REPROG_PROGRAM_FAILED;
    return reprogConfigure(REPROG_EXPORT_OUTPUT);
}

/* Type 1 writes and programs the pushed file, type 4 runs the export, and other types end with the
   check alone. After a successful write the buffer is gone, so a repeated end for a non-empty file
   gives REPROG_CHECK_FAILED. */
int processEndFileCmd(void)
{
    printf("ReprogFileInfo.ReprogramType is %d\n", fileInfo.ReprogramType);
    if (fileInfo.FileLength > 0 && !fileBufferAllocated)
    {
        printf("\n******LOMA no file to check\n");
        return REPROG_CHECK_FAILED;
    }
    gen_crc_table();
    uint32_t crc = update_crc(0, fileBuffer, fileBufferAllocated ? fileInfo.FileLength : 0u);
    printf("\n******LOMA CKSUM Sent:0x%" PRIx32 " Calc:0x%" PRIx32 "\n", fileInfo.FileChecksum, crc);
    if (crc != fileInfo.FileChecksum)
    {
        printf("******LOMA CKSUM Failed Sent:0x%" PRIx32 " Calc:0x%" PRIx32 "\n", fileInfo.FileChecksum, crc);
        return REPROG_CHECK_FAILED;
    }
    if (fileInfo.ReprogramType == REPROG_TYPE_CONFIG)
        return reprogProgramConfig();
    if (fileInfo.ReprogramType == REPROG_TYPE_EXPORT)
        return reprogProgramExport();
    return REPROG_DONE;
}

/* ---- outside programs ---- */

int executeCommand(const char* commandLine)
{
    printf("******LOMA: Executing Command %s\n", commandLine);
    /* The child shares stdout, so the pending text is written first to keep the output in order. */
    fflush(stdout);
    return spawnCmdLine(commandLine);
}

/* A signal may interrupt the wait, which is then repeated. A normal exit gives 0 to 255; a signal
   sets bit 0x100, so signal 9 gives 0x109 and cannot pass for an exit code. */
static int reprogWait(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
    {
        if (errno != EINTR)
            return REPROG_NOT_STARTED;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 0x100 | WTERMSIG(status);
}

/* Splits at spaces only, so quotes have no effect and an argument cannot contain a space. The work
   is done on a copy because strtok_r writes into it; the line is cut at 255 characters and the
   words at 20. */
int spawnCmdLine(const char* commandLine)
{
    char words[REPROG_COMMAND_LINE_SIZE];
    char* argv[REPROG_ARGS_MAX + 1];
    int count = 0;
    char* rest = NULL;
    snprintf(words, sizeof words, "%s", commandLine);
    for (char* word = strtok_r(words, " ", &rest); word != NULL && count < REPROG_ARGS_MAX;
         word = strtok_r(NULL, " ", &rest))
        argv[count++] = word;
    argv[count] = NULL;
    if (count == 0)
        return REPROG_NOT_STARTED;
    pid_t pid;
    /* posix_spawn gives the error number as its result, and pid is valid only when that is 0. */
    int rc = posix_spawn(&pid, argv[0], NULL, NULL, argv, environ);
    int status = rc == 0 ? reprogWait(pid) : REPROG_NOT_STARTED;
    if (rc != 0)
        printf("******LOMA could not start [%s] error %d\n", argv[0], rc);
    printf("******LOMA process finished (i = %d): \"%s\" status %d \n", 0, argv[0], status);
    return status;
}
