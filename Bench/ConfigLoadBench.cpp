// Loading the configuration at login: GameDataInitModule::InitLocalData (copy check, unpack and decryption of
// the archive, open, the 29 dictionaries of a fresh store, and every loader with its parsing and stores) beside
// a plain scan of the same 56 tables with the sqlite3 C API (every row stepped, every column read by its
// type, nothing kept), on the development database and on one with 20,000 rows a table. Both trees are built
// once at start. Compare the medians of each size:
//   build/Bench/bench_ConfigLoadBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <memory>
#include <sqlite3.h>
#include <string>

#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceDraw.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPLocalDataManage.h"
#include "Tests/Support/TempDir.h"
#include "Tools/AssetBuilder/AssetBuilder.h"
#include "Tools/AssetBuilder/DevelopmentTables.h"

namespace {

const char* const kPassword = "bench-Password!0";

struct Tree {
    testing_support::TempDir root;
    testing_support::TempDir writable;
    std::string database; // the same tables, unpacked, for the plain scan

    explicit Tree(size_t rows) {
        assetbuilder::AssetTreeOptions options;
        options.archivePassword = kPassword;
        options.rowsPerTable = rows;
        std::string error;
        database = root.file("plain.sqlite");
        if (!assetbuilder::buildAssetTree(root.path(), options, &error) ||
            !assetbuilder::writeDevelopmentDatabase(database, rows, &error)) {
            std::fprintf(stderr, "ConfigLoadBench: %s\n", error.c_str());
            std::abort();
        }
    }
};

Tree& tree(size_t rows) {
    static std::unique_ptr<Tree> development, large;
    std::unique_ptr<Tree>& slot = rows ? large : development;
    if (!slot) slot = std::make_unique<Tree>(rows);
    return *slot;
}

void forgetStores() {
    GameDataInitModule::DestoryInstance();
    LocalDataManage::DestoryIntance();
    CAllianceDraw::DestoryIntance();
    CVIPLocalDataManage::DestoryIntance();
}

void BM_InitLocalData(benchmark::State& state) {
    Tree& t = tree(static_cast<size_t>(state.range(0)));
    engine::FileUtils::shared()->setResourceRoot(t.root.path());
    engine::FileUtils::shared()->setWritablePath(t.writable.path());
    engine::setLogToStderr(false);
    GameDataInitModule::SetArchivePassword(kPassword);
    for (auto _ : state) {
        forgetStores();
        GameDataInitModule::GetInstance()->InitLocalData();
        benchmark::DoNotOptimize(LocalDataManage::GetIntance()->GetBuildCategoryCount());
    }
    if (LocalDataManage::GetIntance()->GetBuildCategoryCount() == 0) state.SkipWithError("nothing was loaded");
    forgetStores();
    engine::setLogToStderr(true);
}

void BM_PlainScan(benchmark::State& state) {
    Tree& t = tree(static_cast<size_t>(state.range(0)));
    const auto tables = assetbuilder::configTableNames();
    long long cells = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(t.database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        for (const std::string& table : tables) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, ("select * from " + table).c_str(), -1, &statement, nullptr);
            const int columns = sqlite3_column_count(statement);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c) {
                    switch (sqlite3_column_type(statement, c)) {
                    case SQLITE_INTEGER:
                        cells += sqlite3_column_int(statement, c);
                        break;
                    case SQLITE_FLOAT:
                        cells += static_cast<long long>(sqlite3_column_double(statement, c));
                        break;
                    case SQLITE_TEXT:
                        cells += sqlite3_column_bytes(statement, c);
                        break;
                    default:
                        break;
                    }
                }
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
    }
    benchmark::DoNotOptimize(cells);
}

BENCHMARK(BM_InitLocalData)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScan)->Arg(0)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
