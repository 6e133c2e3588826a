// asset_builder <resource root> [--rows N] [--server-list-addr HOST[:PORT]]: writes the development asset tree
// below the root, packing the configuration archive with the build's archive password; --rows pads every table
// to N rows; --server-list-addr is where the market settings fetch the server list (default 127.0.0.1).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BuildSecrets.h"
#include "Tools/AssetBuilder/AssetBuilder.h"

int main(int argc, char** argv) {
    std::string root;
    assetbuilder::AssetTreeOptions options;
    options.archivePassword = GAME_SECRET_ARCHIVE_PASSWORD;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rows" && i + 1 < argc) {
            char* end = nullptr;
            const long rows = std::strtol(argv[++i], &end, 10);
            if (!end || *end || rows < 0 || rows > 10000000) {
                std::fprintf(stderr, "asset_builder: --rows wants a count from 0 to 10000000\n");
                return 2;
            }
            options.rowsPerTable = static_cast<std::size_t>(rows);
        } else if (arg == "--server-list-addr" && i + 1 < argc) {
            options.serverListAddr = argv[++i];
            if (!assetbuilder::isServerListAddr(options.serverListAddr)) {
                std::fprintf(stderr, "asset_builder: --server-list-addr wants HOST or HOST:PORT\n");
                return 2;
            }
        } else if (root.empty() && arg.rfind("--", 0) != 0) {
            root = arg;
        } else {
            root.clear();
            break;
        }
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: asset_builder <resource root> [--rows N] [--server-list-addr HOST[:PORT]]\n");
        return 2;
    }
    std::string error;
    if (!assetbuilder::buildAssetTree(root, options, &error)) {
        std::fprintf(stderr, "asset_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
