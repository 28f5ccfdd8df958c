#pragma once

#include <string>

// How the editor serves the transfer folder over NFS, from the environment:
//   VARC_NFS_SERVER       "off" keeps the editor from starting a server
//                         (an export offered by a server of this PC is
//                         still used); anything else or unset: start one
//   VARC_NFS_PROGRAM      the server program (default ganesha.nfsd)
//   VARC_NFS_PORTMAPPER   the port mapper that NFSv3 clients ask first,
//                         started when none answers (default rpcbind)
//   VARC_NFS_PORT         the NFS port (default 2049)
//   VARC_NFS_MOUNT_PORT   the MOUNT service's port (default 20048)
struct CNfsServerSettings
{
    static constexpr int kDefaultNfsPort = 2049;
    static constexpr int kDefaultMountPort = 20048;

    static CNfsServerSettings FromEnvironment();

    bool startServer = true;
    std::string program = "ganesha.nfsd";
    std::string portMapper = "rpcbind";
    int nfsPort = kDefaultNfsPort;
    int mountPort = kDefaultMountPort;
};
