// The SQLite wrapper: opening, queries walked row by row, column reads by name with their defaults, and the
// error object for files, statements and columns that cannot be read.
#include <gtest/gtest.h>

#include <cstdio>
#include <sqlite3.h>
#include <string>

#include "GameFramework/GameClass/DataManage/SQLiteDatabase.h"
#include "Tests/Support/TempDir.h"

namespace {

// A database file made with the sqlite3 C API itself.
std::string makeDatabase(const testing_support::TempDir& dir, const char* sql) {
    // The counter is static, so a test that makes two databases in one directory gets test1.sqlite
    // and then test2.sqlite. With one fixed name the second CREATE TABLE would run against the
    // first file and fail.
    static int serial = 0;
    const std::string path = dir.file("test" + std::to_string(++serial) + ".sqlite");
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    // SQLite leaves message null on success and allocates it on failure. That is why the streamed
    // text has a null check and the pointer goes to sqlite3_free, which accepts null.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    // With no transaction opened in sql, each statement commits by itself, so the closed file
    // holds all the rows when a test opens it by its path.
    sqlite3_close(db);
    return path;
}

// NULL falls in a different column on each row: extra in the first, name and rate in the second,
// id in the third. The column extra has no declared type and keeps text as text and 7 as an
// integer, while the 3 given to the REAL column is stored as 3.0.
const char* kMixedTable = "CREATE TABLE T (id INTEGER, name TEXT, rate REAL, extra);"
                          "INSERT INTO T VALUES (1, 'one', 1.5, NULL);"
                          "INSERT INTO T VALUES (2, NULL, NULL, 'x');"
                          "INSERT INTO T VALUES (NULL, 'three', 3, 7);";

class SQLiteWrapperTest : public ::testing::Test {
protected:
    // Declared before db on purpose or not, the order matters: members are destroyed in reverse,
    // so the database object goes before the directory that holds its file.
    testing_support::TempDir dir;
    SQLiteDatabase db;
};

TEST_F(SQLiteWrapperTest, WalksRowsInOrderAndReadsColumnsByName) {
    ASSERT_TRUE(db.open(makeDatabase(dir, kMixedTable)));
    // The query already stands on its first row when execQuery returns, so columns are read before
    // any nextRow.
    SQLiteQuery query = db.execQuery("select * from T");
    ASSERT_FALSE(query.failed());
    EXPECT_EQ(query.numFields(), 4);

    ASSERT_FALSE(query.eof());
    // Read out of column order on purpose: lookups are by name.
    EXPECT_DOUBLE_EQ(query.getFloatField("rate", -1), 1.5);
    EXPECT_EQ(query.getIntField("id", -1), 1);
    EXPECT_STREQ(query.getStringField("name", "none"), "one");
    EXPECT_EQ(query.getIntField("extra", 42), 42); // NULL gives the default
    EXPECT_FALSE(query.rowFailed());

    query.nextRow();
    ASSERT_FALSE(query.eof());
    EXPECT_EQ(query.getIntField("id"), 2);
    // With no second argument, NULL reads as empty text here and as 0.0 for the decimal below.
    EXPECT_STREQ(query.getStringField("name"), "");
    EXPECT_DOUBLE_EQ(query.getFloatField("rate"), 0.0);

    query.nextRow();
    ASSERT_FALSE(query.eof());
    EXPECT_EQ(query.getIntField("id", 9), 9);
    EXPECT_DOUBLE_EQ(query.getFloatField("rate"), 3.0); // a whole number read as decimal
    EXPECT_STREQ(query.getStringField("extra"), "7");   // a number read as text

    query.nextRow();
    EXPECT_TRUE(query.eof());
    // Running off the last row is a normal end, so eof turns true while failed stays false. Loops
    // over a query need failed to tell the end from an error.
    EXPECT_FALSE(query.failed());
    query.nextRow(); // harmless at the end
    EXPECT_TRUE(query.eof());
}

TEST_F(SQLiteWrapperTest, NamesSharingAPrefixAreToldApartInAnyOrderOfReads) {
    // The names are picked to trip a loose comparison: i begins both id and idx, id begins idx,
    // and Id2 differs from id in case as well as length.
    ASSERT_TRUE(db.open(makeDatabase(dir, "CREATE TABLE P (id, idx, i, Id2);"
                                          "INSERT INTO P VALUES (1, 2, 3, 4);"
                                          "INSERT INTO P VALUES (10, 20, 30, 40);")));
    SQLiteQuery query = db.execQuery("select * from P");
    // Reads in column order, backwards, repeated and skipping around, each after the one before it.
    const std::pair<const char*, int> reads[] = {
        {"id", 1}, {"idx", 2}, {"i", 3}, {"Id2", 4}, {"id", 1}, {"i", 3}, {"idx", 2},
        {"idx", 2}, {"Id2", 4}, {"i", 3}, {"id", 1}, {"Id", -1}, {"id", 1}, {"ix", -1},
    };
    // row takes the values 1 and 10 and doubles as the factor between the two rows. For idx the
    // table says 2, so the first pass expects 2 * 1 = 2 and the second 2 * 10 = 20. A negative
    // entry stands for a name that is no column and expects the default of -1 on both rows.
    for (int row = 1; row <= 10; row *= 10) {
        ASSERT_FALSE(query.eof());
        for (const auto& r : reads)
            EXPECT_EQ(query.getIntField(r.first, -1), r.second < 0 ? -1 : r.second * row) << r.first;
        // The valid reads that follow Id in the list do not take the mark away again.
        EXPECT_TRUE(query.rowFailed()) << "the names that are no column mark the row";
        query.nextRow();
    }
    EXPECT_TRUE(query.eof());
}

TEST_F(SQLiteWrapperTest, AnEmptyResultStartsAtTheEnd) {
    ASSERT_TRUE(db.open(makeDatabase(dir, "CREATE TABLE E (a INTEGER);")));
    SQLiteQuery query = db.execQuery("select * from E");
    EXPECT_TRUE(query.eof());
    EXPECT_FALSE(query.failed());
    // Reading without a row gives the caller's default instead of a value, and marks the row as
    // failed even though column a exists.
    EXPECT_EQ(query.getIntField("a", 5), 5);
    EXPECT_TRUE(query.rowFailed()); // no current row
}

TEST_F(SQLiteWrapperTest, AMissingColumnMarksOnlyItsRow) {
    ASSERT_TRUE(db.open(makeDatabase(dir, kMixedTable)));
    SQLiteQuery query = db.execQuery("select * from T");
    // The table has id, not Id. The default of 7 comes back and the failure goes to the row error,
    // which is separate from the error of the query.
    EXPECT_EQ(query.getIntField("Id", 7), 7); // names are exact
    EXPECT_TRUE(query.rowFailed());
    EXPECT_EQ(query.rowError().code(), SQLITE_ERROR);
    EXPECT_EQ(query.rowError().message(), "no such column: Id");
    EXPECT_EQ(query.getIntField("id"), 1);                       // other columns still read
    EXPECT_EQ(query.rowError().message(), "no such column: Id"); // the first failure is kept

    // Moving on drops the row's error, so a caller that wants to know about bad columns has to
    // look at rowFailed before calling nextRow.
    query.nextRow();
    EXPECT_FALSE(query.rowFailed());
    EXPECT_FALSE(query.failed());
    EXPECT_FALSE(query.hasField("missing"));
    EXPECT_TRUE(query.hasField("rate"));
}

TEST_F(SQLiteWrapperTest, ValuesThatAreNoNumberOfTheAskedKindMarkTheRow) {
    // The column has no type, so SQLite converts nothing on insert: '12' stays text, 4294967296 an
    // integer and x'0102' a blob. The conversions tested are therefore those made when reading.
    ASSERT_TRUE(db.open(makeDatabase(dir, "CREATE TABLE V (v);"
                                          "INSERT INTO V VALUES ('12');"
                                          "INSERT INTO V VALUES (' -7 ');"
                                          "INSERT INTO V VALUES ('12abc');"
                                          "INSERT INTO V VALUES (4294967296);"
                                          "INSERT INTO V VALUES (x'0102');"
                                          "INSERT INTO V VALUES (2.9);"
                                          "INSERT INTO V VALUES (-2.9);"
                                          "INSERT INTO V VALUES ('2.5e1');"
                                          "INSERT INTO V VALUES ('');")));
    // One expected outcome per inserted row, in the order of the inserts. Where a flag is false
    // the value beside it is -1, the default that the loops pass in.
    struct Case {
        bool intOk;
        int intValue;
        bool floatOk;
        double floatValue;
        bool textOk;
    };
    const Case cases[] = {
        {true, 12, true, 12.0, true},          // '12'
        {true, -7, true, -7.0, true},          // ' -7 '
        {false, -1, false, -1.0, true},        // '12abc'
        {false, -1, true, 4294967296.0, true}, // beyond 32 bits
        {false, -1, false, -1.0, false},       // a blob
        {true, 2, true, 2.9, true},            // truncated toward zero
        {true, -2, true, -2.9, true},
        {false, -1, true, 25.0, true},  // '2.5e1': a decimal text is no whole number
        {false, -1, false, -1.0, true}, // ''
    };
    SQLiteQuery query = db.execQuery("select * from V");
    // nextRow sits in the loop's step so that the row and the index of its case move together.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i, query.nextRow()) {
        SCOPED_TRACE("row " + std::to_string(i));
        ASSERT_FALSE(query.eof());
        EXPECT_EQ(query.getIntField("v", -1), cases[i].intValue);
        EXPECT_EQ(query.rowFailed(), !cases[i].intOk);
        if (!cases[i].intOk) {
            // A column that exists but holds the wrong kind of value reports SQLITE_MISMATCH,
            // unlike an unknown name, which reports SQLITE_ERROR.
            EXPECT_EQ(query.rowError().code(), SQLITE_MISMATCH);
        }
    }
    // The query is run afresh for each kind of read because a row keeps its first failure. The row
    // 4294967296 fails as an int but reads well as a decimal, and on a shared row the earlier mark
    // would hide that.
    query = db.execQuery("select * from V");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i, query.nextRow()) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_DOUBLE_EQ(query.getFloatField("v", -1.0), cases[i].floatValue);
        EXPECT_EQ(query.rowFailed(), !cases[i].floatOk);
    }
    query = db.execQuery("select * from V");
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i, query.nextRow()) {
        SCOPED_TRACE("row " + std::to_string(i));
        // Just the mark is checked here: of the nine values, the blob alone cannot be read as
        // text.
        query.getStringField("v", "default");
        EXPECT_EQ(query.rowFailed(), !cases[i].textOk);
    }
}

TEST_F(SQLiteWrapperTest, StatementsThatDoNotPrepareGiveAFailedQuery) {
    ASSERT_TRUE(db.open(makeDatabase(dir, kMixedTable)));
    // A failure to prepare shows up in two places, the returned query and the database's last
    // error. The query itself stays usable: it is at its end and hands out defaults.
    for (const char* sql : {"select * from L_Missing", "selec * from T", ""}) {
        SCOPED_TRACE(sql);
        SQLiteQuery query = db.execQuery(sql);
        EXPECT_TRUE(query.eof());
        EXPECT_TRUE(query.failed());
        EXPECT_TRUE(db.lastError().isError());
        EXPECT_EQ(query.getIntField("id", 3), 3);
    }
    SQLiteQuery missing = db.execQuery("select * from L_Missing");
    EXPECT_EQ(missing.error().code(), SQLITE_ERROR);
    EXPECT_EQ(missing.error().message(), "no such table: L_Missing");
    // SQLITE_ERROR is 1, which gives the number in the description.
    EXPECT_EQ(missing.error().describe(), "no such table: L_Missing (code 1)");

    // A good statement afterwards clears the database's last error.
    SQLiteQuery good = db.execQuery("select * from T");
    EXPECT_FALSE(good.failed());
    EXPECT_FALSE(db.lastError().isError());
}

TEST_F(SQLiteWrapperTest, FilesThatCannotBeOpenedAsDatabases) {
    // Plain sqlite3_open creates a file that does not exist. The wrapper must refuse instead, or a
    // wrong path would look like an empty database.
    EXPECT_FALSE(db.open(dir.file("absent.sqlite")));
    EXPECT_EQ(db.lastError().code(), SQLITE_CANTOPEN);
    EXPECT_FALSE(db.isOpen());

    // SQLite looks at a file's header when it first reads from it, not in sqlite3_open. For open
    // to return false on these 4096 letters it has to read something from the file before it
    // reports success.
    EXPECT_FALSE(db.open(dir.write("garbage.sqlite", std::string(4096, 'g'))));
    EXPECT_EQ(db.lastError().code(), SQLITE_NOTADB);
    EXPECT_FALSE(db.isOpen());

    // After the failed opens there is no database behind db, and execQuery answers with a failed
    // query carrying SQLITE_MISUSE.
    SQLiteQuery query = db.execQuery("select * from T");
    EXPECT_TRUE(query.failed());
    EXPECT_EQ(query.error().code(), SQLITE_MISUSE);
    EXPECT_TRUE(query.eof());
}

TEST_F(SQLiteWrapperTest, AnOpenDatabaseKeepsReadingAfterItsFileIsRemoved) {
    const std::string path = makeDatabase(dir, kMixedTable);
    ASSERT_TRUE(db.open(path));
    // On POSIX systems removing a file takes away its name, while the data lives on until the last
    // open handle is closed. The query runs after the removal, so its three rows come through the
    // handle that open left.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    SQLiteQuery query = db.execQuery("select * from T");
    int rows = 0;
    for (; !query.eof(); query.nextRow())
        ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_FALSE(query.failed());
}

TEST_F(SQLiteWrapperTest, AssigningAQueryTakesOverItsRowsAndEmptiesTheSource) {
    ASSERT_TRUE(db.open(makeDatabase(dir, kMixedTable)));
    SQLiteQuery first = db.execQuery("select * from T");
    // first is moved to its second row, with four columns, before the assignment. Reading one
    // column and id 1 afterwards shows that both the columns and the position come from second.
    first.nextRow();
    SQLiteQuery second = db.execQuery("select id from T where id = 1");
    first = std::move(second);
    EXPECT_EQ(first.numFields(), 1);
    EXPECT_EQ(first.getIntField("id"), 1);
    first.nextRow();
    EXPECT_TRUE(first.eof());
    EXPECT_TRUE(second.eof()); // NOLINT: the moved-from query is an empty one
    EXPECT_FALSE(second.failed());

    // Opening again closes the first database; the query of the new one works.
    ASSERT_TRUE(db.open(makeDatabase(dir, kMixedTable)));
    // The lookup by name also works for an alias: n is the name the statement gives to its count.
    SQLiteQuery again = db.execQuery("select count(*) as n from T");
    EXPECT_EQ(again.getIntField("n"), 3);
}

} // namespace
