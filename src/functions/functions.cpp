/*
 * Keeps the table that leads from a script name to the object that runs it. init fills it with one
 * instance per built-in; after that a new name is claimed with addFunction and its placeholder
 * replaced with setFunction. Insertions all go through store, and removeFunction is the one other
 * place that changes the table. Both also keep the order list and the version in step, on which
 * toString and the look-ups cached at call sites depend.
 */
#include "functions/functions.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "functions/emptyfunction.h"
#include "functions/function.h"

// One include per built-in class, in the order of the registry below.
#include "functions/print.h"
#include "functions/command.h"
#include "functions/fileread.h"
#include "functions/filewrite.h"
#include "functions/fileexists.h"
#include "functions/dirfunction.h"
#include "functions/not.h"
#include "functions/scan.h"
#include "functions/abs.h"
#include "functions/acos.h"
#include "functions/asin.h"
#include "functions/atan.h"
#include "functions/atan2.h"
#include "functions/ceil.h"
#include "functions/cos.h"
#include "functions/exp.h"
#include "functions/sin.h"
#include "functions/sqrt.h"
#include "functions/tan.h"
#include "functions/pow.h"
#include "functions/min.h"
#include "functions/max.h"
#include "functions/floor.h"
#include "functions/log.h"
#include "functions/round.h"
#include "functions/lround.h"
#include "functions/instr.h"
#include "functions/instrrev.h"
#include "functions/tolower.h"
#include "functions/left.h"
#include "functions/len.h"
#include "functions/ltrim.h"
#include "functions/mid.h"
#include "functions/right.h"
#include "functions/rtrim.h"
#include "functions/space.h"
#include "functions/strcomp.h"
#include "functions/strreverse.h"
#include "functions/trim.h"
#include "functions/toupper.h"
#include "functions/asc.h"
#include "functions/cha.h"
#include "functions/str.h"
#include "functions/array.h"
#include "functions/count.h"
#include "functions/isinttype.h"
#include "functions/isdoubletype.h"
#include "functions/isstringtype.h"
#include "functions/isarraytype.h"
#include "functions/isnumbertype.h"
#include "functions/isint.h"
#include "functions/isdouble.h"
#include "functions/isnumber.h"
#include "functions/tonumber.h"
#include "functions/todouble.h"
#include "functions/tostring.h"
#include "functions/reffunction.h"
#include "functions/unreffunction.h"
#include "functions/jsonencodefunction.h"
#include "functions/jsondecodefunction.h"
#include "functions/sort.h"
#include "functions/httpgetfunction.h"
#include "functions/httppostfunction.h"
#include "functions/httpputfunction.h"
#include "functions/httpdeletefunction.h"
#include "functions/httpheadfunction.h"
#include "functions/now.h"
#include "functions/sleepfunction.h"
#include "functions/weekday.h"
#include "functions/weekdayname.h"
#include "functions/year.h"
#include "functions/monthname.h"
#include "functions/random.h"
#include "functions/month.h"
#include "functions/currenttimefunction.h"
#include "functions/clockfunction.h"
#include "functions/regexsearch.h"
#include "functions/regexreplace.h"
#include "functions/regexmatch.h"
#include "functions/timeformatfunction.h"

namespace OrvoInterpreter::Functions {

// The table starts empty: until init has run, even the built-in names are unknown.
FunctionManager::FunctionManager(std::shared_ptr<Passable> passable) : passable(std::move(passable)) {}

// Makes one instance that serves every call of the name, so a built-in must not keep the state of
// a single call in its members.
template <typename BuiltinClass>
void FunctionManager::registerBuiltin(const std::string& name)
{
    store(name, std::make_shared<BuiltinClass>(passable));
}

void FunctionManager::init()
{
    // The registry: one row per script name, in this order; a later row for a
    // name replaces the earlier one ("print" is registered twice). Rows still
    // commented out are enabled as their built-in classes are written.
    registerBuiltin<Print>("print");
    registerBuiltin<Command>("command");
    registerBuiltin<FileRead>("fileRead");
    registerBuiltin<FileWrite>("fileWrite");
    registerBuiltin<FileExists>("fileExists");
    registerBuiltin<DirFunction>("dir");
    registerBuiltin<Not>("not");
    registerBuiltin<Print>("print");
    registerBuiltin<Scan>("scan");
    registerBuiltin<Abs>("abs");
    registerBuiltin<Acos>("acos");
    registerBuiltin<Asin>("asin");
    registerBuiltin<Atan>("atan");
    registerBuiltin<Atan2>("atan2");
    registerBuiltin<Ceil>("ceil");
    registerBuiltin<Cos>("cos");
    registerBuiltin<Exp>("exp");
    registerBuiltin<Sin>("sin");
    registerBuiltin<Sqrt>("sqrt");
    registerBuiltin<Tan>("tan");
    registerBuiltin<Pow>("pow");
    registerBuiltin<Min>("min");
    registerBuiltin<Max>("max");
    registerBuiltin<Floor>("floor");
    registerBuiltin<Log>("log");
    registerBuiltin<Round>("round");
    registerBuiltin<LRound>("lround");
    registerBuiltin<InStr>("inStr");
    registerBuiltin<InStrRev>("inStrRev");
    registerBuiltin<ToLower>("toLower");
    registerBuiltin<Left>("left");
    registerBuiltin<Len>("len");
    registerBuiltin<LTrim>("lTrim");
    registerBuiltin<Mid>("mid");
    registerBuiltin<Right>("right");
    registerBuiltin<RTrim>("rTrim");
    registerBuiltin<Space>("space");
    // Scripts see the text in the row, not the class name: StrComp is called as "strCmp". store
    // does not rename the instance, so its own name stays the one its constructor set.
    registerBuiltin<StrComp>("strCmp");
    registerBuiltin<StrReverse>("strRev");
    registerBuiltin<Trim>("trim");
    registerBuiltin<ToUpper>("toUpper");
    registerBuiltin<Asc>("asc");
    registerBuiltin<Cha>("cha");
    registerBuiltin<Str>("str");
    registerBuiltin<Array>("array");
    registerBuiltin<Count>("count");
    registerBuiltin<IsIntType>("isIntType");
    registerBuiltin<IsDoubleType>("isDoubleType");
    registerBuiltin<IsStringType>("isStringType");
    registerBuiltin<IsArrayType>("isArrayType");
    registerBuiltin<IsNumberType>("isNumberType");
    registerBuiltin<IsInt>("isInt");
    registerBuiltin<IsDouble>("isDouble");
    registerBuiltin<IsNumber>("isNumber");
    // Here too the script name differs from the class: "toInt" reaches ToNumber.
    registerBuiltin<ToNumber>("toInt");
    registerBuiltin<ToDouble>("toDouble");
    registerBuiltin<ToString>("toString");
    registerBuiltin<RefFunction>("ref");
    registerBuiltin<UnrefFunction>("unref");
    registerBuiltin<JSONEncodeFunction>("jsonEncode");
    registerBuiltin<JSONDecodeFunction>("jsonDecode");
    registerBuiltin<Sort>("sort");
    registerBuiltin<HttpGetFunction>("httpGet");
    registerBuiltin<HttpPostFunction>("httpPost");
    registerBuiltin<HttpPutFunction>("httpPut");
    registerBuiltin<HttpDeleteFunction>("httpDelete");
    registerBuiltin<HttpHeadFunction>("httpHead");
    registerBuiltin<Now>("now");
    registerBuiltin<SleepFunction>("sleep");
    registerBuiltin<Weekday>("weekday");
    registerBuiltin<WeekdayName>("weekdayName");
    registerBuiltin<Year>("year");
    registerBuiltin<MonthName>("monthName");
    registerBuiltin<Random>("random");
    registerBuiltin<Month>("month");
    registerBuiltin<CurrentTimeFunction>("currentTime");
    registerBuiltin<ClockFunction>("clock");
    registerBuiltin<RegexSearch>("regexSearch");
    registerBuiltin<RegexReplace>("regexReplace");
    registerBuiltin<RegexMatch>("regexMatch");
    registerBuiltin<TimeFormatFunction>("timeFormat");
}

const std::shared_ptr<Function>& FunctionManager::get(const std::string& name) const
{
    const auto found = table.find(name);
    // Both branches are lvalues of the same type, so the reference points into the table or at the
    // emptyResult member, not at a temporary. Lookup keeps this address: a map entry does not move
    // on a rehash, but removing it ends its life.
    return found == table.end() ? emptyResult : found->second;
}

bool FunctionManager::exists(const std::string& name) const
{
    return table.find(name) != table.end();
}

// A taken name, built-in or user-defined, gives false and keeps its function.
bool FunctionManager::addFunction(const std::string& name)
{
    if (exists(name)) {
        return false;
    }
    store(name, std::make_shared<EmptyFunction>(passable));
    return true;
}

bool FunctionManager::setFunction(const std::string& name, const std::shared_ptr<Function>& function)
{
    // Tests the function's own name, not the target name, so it has to come before the rename
    // below. After addFunction("f"), a function that calls itself "f" passes. The target name may
    // be new, in which case store adds it.
    if (!function || !exists(function->getName())) {
        return false;
    }
    // Renames the shared object itself, not a copy: a function already stored under "a" and now
    // set as "b" carries the name "b" in both entries.
    function->setName(name);
    store(name, function);
    return true;
}

bool FunctionManager::removeFunction(const std::string& name)
{
    // An unknown name returns here, before the version changes, so cached look-ups stay valid.
    if (table.erase(name) == 0) {
        return false;
    }
    // A cached look-up may hold the address of the entry just destroyed; the new number makes it
    // search again instead of reading that address.
    version = newVersion();
    // Without this the name would linger in order, and the at call in toString would throw
    // std::out_of_range. The remaining names keep their sequence.
    std::erase(order, name);
    return true;
}

std::string FunctionManager::toString() const
{
    std::string text;
    for (const std::string& name : order) {
        // No argument nodes are passed, so a function that keeps the base toString gives its own
        // name and "()". Nothing separates the texts.
        text += table.at(name)->toString({});
    }
    return text;
}

std::uint64_t FunctionManager::newVersion()
{
    // Tables change only while a script is parsed, so an atomic costs nothing here.
    static std::atomic<std::uint64_t> next{1};
    // fetch_add gives each caller a different number even across threads; relaxed order is enough
    // because only uniqueness matters. Counting from 1 leaves 0 to a fresh Lookup. Numbers shared
    // by all tables also cover a new manager built at the address of a destroyed one: the pointer
    // in an old Lookup would match, the version does not.
    return next.fetch_add(1, std::memory_order_relaxed);
}

void FunctionManager::store(const std::string& name, std::shared_ptr<Function> function)
{
    // Needed for new names too: a look-up that found nothing has cached the empty pointer and
    // would go on missing the function.
    version = newVersion();
    // second is true only for a new key. A replaced function therefore keeps its first place:
    // registering "print" again leaves one "print" in order, still at the front.
    if (table.insert_or_assign(name, std::move(function)).second) {
        order.push_back(name);
    }
}

} // namespace OrvoInterpreter::Functions
