#ifndef REPROGRAM_H
#define REPROGRAM_H

#include <stdint.h>

#ifdef __cplusplus
extern "C"
{
#endif

    /* Reprogramming over the controller link: the panel's identification, the
 * locate display, and a configuration file pushed in a file start, data
 * packets and a file end, which is checked, written as "panel.conf",
 * programmed with zebqjConfig and followed by a panel restart. Also starts
 * the outside programs (without a shell and without a PATH search). */

#define REPROG_ID_SIZE 32
#define REPROG_VERSION_SIZE 32
#define REPROG_ARGS_MAX 20
#define REPROG_TYPE_CONFIG 1
#define REPROG_TYPE_EXPORT 4
#define REPROG_COMPRESSION_GZIP 1
/* The largest file a push may announce; ZEBQJ_REPROGRAM_FILE_MAX (bytes)
 * changes it. */
#define REPROG_FILE_MAX_DEFAULT (4u * 1024u * 1024u)
#define REPROG_FILE_MAX_VARIABLE "ZEBQJ_REPROGRAM_FILE_MAX"
#define REPROG_CONFIG_FILE "panel.conf"
#define REPROG_CONFIG_FILE_GZ "panel.conf.gz"
#define REPROG_GZIP_PROGRAM "/bin/gzip"

    /* Results of the file end. */
    enum
    {
        REPROG_DONE = 0,
        REPROG_CHECK_FAILED = 1,
        REPROG_PROGRAM_FAILED = -1
    };

    typedef struct
    {
        uint16_t command;
        char idData[REPROG_ID_SIZE];
        uint32_t nodeID;
        uint8_t inv[2];
        char swVersion[REPROG_VERSION_SIZE];
        const uint8_t* dataPtr;
        uint32_t DataLength;
        uint32_t ByteOffset;
        uint16_t SequenceNumber;
        uint8_t ReprogramType;
        uint8_t CompressionType;
        uint8_t OptionBits;
        uint8_t Spare;
        uint32_t FileChecksum;
        uint32_t FileLength;
    } INTERNAL_REPROG_DATA;

    int processIDPacket(INTERNAL_REPROG_DATA* request);
    int SendIDPacket(void);
    int ProcessLocatePacket(const INTERNAL_REPROG_DATA* request);
    int processStartFileCmd(const INTERNAL_REPROG_DATA* request);
    int processFileDataPkt(const INTERNAL_REPROG_DATA* request);
    int processEndFileCmd(void);
    int ConvertToFile(void);
    int executeCommand(const char* commandLine);
    int spawnCmdLine(const char* commandLine);

#ifdef __cplusplus
}
#endif

#endif
