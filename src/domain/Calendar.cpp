/*
 * Wraps ICU so that the rest of the program gets civil dates, starts of days, year arithmetic and
 * long dates in a chosen zone. Each TimeZone holds a shared Impl that owns the ICU zone and a
 * prototype Gregorian calendar. The prototype is built once and cloned for each call, so no two
 * calls set fields on the same calendar. Instants cross into ICU as milliseconds since 1970.
 */
#include "domain/Calendar.hpp"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <mutex>
#include <stdexcept>

namespace corvane {

namespace {

// The tick count is handed over unchanged as ICU's UDate, milliseconds since 1970, and fromUDate
// reads it back as milliseconds, dropping any fraction.
UDate toUDate(Instant instant) {
    return static_cast<UDate>(instant.time_since_epoch().count());
}

Instant fromUDate(UDate date) {
    return Instant{std::chrono::milliseconds{static_cast<std::int64_t>(date)}};
}

std::unique_ptr<icu::Calendar> makeCalendar(const icu::TimeZone& zone) {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(zone, icu::Locale("en_AU"), status);
    if (U_FAILURE(status)) throw std::runtime_error("Unable to create a Gregorian calendar");
    // Proleptic Gregorian throughout, as the civil dates of the data files are.
    calendar->setGregorianChange(-1e300, status);
    return calendar;
}

}  // namespace

struct TimeZone::Impl {
    // A named zone is known from the start; the local zone is looked up when first used, so that
    // a program that only holds one (the app's PDF renderer, made before its window shows) does
    // not read the system's zone files before it needs them.
    explicit Impl(std::unique_ptr<icu::TimeZone> known) : zone_(std::move(known)) {}

    const icu::TimeZone& zone() const {
        std::call_once(zoneFound_, [this] {
            // A named zone is already set, so only a local Impl runs the lookup; call_once runs it
            // once even when several threads reach it together.
            if (zone_) return;
            zone_.reset(icu::TimeZone::detectHostTimeZone());
            // getGMT returns ICU's shared zone, which must not be deleted, so a clone is owned
            // instead.
            if (!zone_) zone_.reset(icu::TimeZone::getGMT()->clone());
        });
        return *zone_;
    }

    // A fresh calendar on the zone. Building one (locale week data, Gregorian change) costs far
    // more than copying it, so the first is kept and the rest are clones of it.
    std::unique_ptr<icu::Calendar> calendar() const {
        std::call_once(prototypeMade_, [this] { prototype_ = makeCalendar(zone()); });
        // Each caller gets its own clone and may set fields on it freely.
        return std::unique_ptr<icu::Calendar>(prototype_->clone());
    }

private:
    mutable std::once_flag zoneFound_;
    mutable std::unique_ptr<icu::TimeZone> zone_;
    mutable std::once_flag prototypeMade_;
    mutable std::unique_ptr<icu::Calendar> prototype_;
};

TimeZone TimeZone::named(std::string_view ianaName) {
    const auto id =
        icu::UnicodeString::fromUTF8(icu::StringPiece(ianaName.data(), static_cast<int32_t>(ianaName.size())));
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(id));
    // ICU answers an unrecognised ID with its Unknown zone rather than null, so both outcomes are
    // refused.
    if (!zone || *zone == icu::TimeZone::getUnknown()) {
        throw std::runtime_error("Unknown time zone: " + std::string(ianaName));
    }
    return TimeZone(std::make_shared<Impl>(std::move(zone)));
}

const TimeZone& TimeZone::sydney() {
    // Built on the first call and shared after that.
    static const TimeZone zone = named("Australia/Sydney");
    return zone;
}

TimeZone TimeZone::local() {
    // A null zone makes Impl read the host zone on first use.
    return TimeZone(std::make_shared<Impl>(nullptr));
}

std::string TimeZone::id() const {
    icu::UnicodeString id;
    impl_->zone().getID(id);
    std::string out;
    id.toUTF8String(out);
    return out;
}

CivilDate TimeZone::civilDate(Instant instant) const {
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0;
    int32_t dst = 0;
    // With local set to false the instant is read as UTC, and the raw offset plus the daylight
    // offset give local time.
    impl_->zone().getOffset(toUDate(instant), false, raw, dst, status);
    if (U_FAILURE(status)) throw std::runtime_error("Unable to read a time zone offset");
    const auto local = instant + std::chrono::milliseconds{static_cast<std::int64_t>(raw) + dst};
    // floor rather than truncation keeps instants before 1970 on the right day.
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(local)};
    return {static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day())};
}

Instant TimeZone::startOfDay(Instant instant) const {
    auto calendar = impl_->calendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(toUDate(instant), status);
    // The fields are set in the zone's local time, so the result is the instant of local midnight
    // on that day.
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    const UDate start = calendar->getTime(status);
    if (U_FAILURE(status)) throw std::runtime_error("Unable to compute the start of a day");
    return fromUDate(start);
}

Instant TimeZone::startOfDay(CivilDate date) const {
    auto calendar = impl_->calendar();
    UErrorCode status = U_ZERO_ERROR;
    // clear() empties every field of the clone so that only the given date at 00:00:00 counts; ICU
    // months are 0-based, hence the - 1.
    calendar->clear();
    calendar->set(date.year, static_cast<int32_t>(date.month) - 1, static_cast<int32_t>(date.day), 0, 0, 0);
    const UDate start = calendar->getTime(status);
    if (U_FAILURE(status)) throw std::runtime_error("Unable to compute the start of a day");
    return fromUDate(start);
}

std::optional<Instant> TimeZone::addingYears(Instant instant, int years) const {
    auto calendar = impl_->calendar();
    UErrorCode status = U_ZERO_ERROR;
    calendar->setTime(toUDate(instant), status);
    // ICU pins the day to the end of a shorter month, so 29 February plus one year gives 28
    // February.
    calendar->add(UCAL_YEAR, years, status);
    const UDate result = calendar->getTime(status);
    // A failure gives no value rather than an exception.
    if (U_FAILURE(status)) return std::nullopt;
    return fromUDate(result);
}

std::string TimeZone::longDate(Instant instant) const {
    // Builds a new formatter on each call, in Australian English long style and in this zone's
    // local time.
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icu::Locale("en_AU")));
    if (!format) throw std::runtime_error("Unable to create a date format");
    format->setTimeZone(impl_->zone());
    icu::UnicodeString text;
    format->format(toUDate(instant), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace corvane
