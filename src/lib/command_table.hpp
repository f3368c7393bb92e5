/*
 * Builds one catalogue row from a command body's function type. FnTraits gives the parameter list,
 * leading_app and leading_db count the leading AppHandle and DbState, and ArgTraits turns each
 * remaining parameter into an ArgInfo paired with its key. The row's invoke runs invoke() for that
 * body: it checks the registered state, reads each argument under its key, calls the body and
 * turns the result into an Answer. invoke reads entry.info.args by position, so a row must be
 * called with its own args, in body order.
 */
#pragma once
// Turns a command body's signature into its table entry: the leading AppHandle and DbState
// parameters say what the body needs of the host, the others are its arguments, read in
// order under the keys given with it. Only the catalogue includes this.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "commands/db.hpp"
#include "lib/dispatcher.hpp"
#include "lib/json_writer.hpp"

namespace tiram::table {

struct Entry;
using Invoker = Answer (*)(const Entry&, CommandContext&, const Payload&);

struct Entry {
  CommandInfo info;
  Invoker invoke;
};

// Only text, real, 64-bit integer and std::optional of these are argument types; any other
// parameter type leaves ArgTraits undefined, and the row fails to compile.
template <class T> struct ArgTraits;
template <> struct ArgTraits<std::string> { static constexpr ArgType type = ArgType::Text; static constexpr bool optional = false; };
template <> struct ArgTraits<double> { static constexpr ArgType type = ArgType::Real; static constexpr bool optional = false; };
template <> struct ArgTraits<std::int64_t> { static constexpr ArgType type = ArgType::Integer; static constexpr bool optional = false; };
template <class T> struct ArgTraits<std::optional<T>> {
  static constexpr ArgType type = ArgTraits<T>::type;
  static constexpr bool optional = true;
};

template <class F> struct FnTraits;
// Matches plain function pointers only. std::decay_t drops references and const, so a body taking
// const std::string& reads into a std::string, and DbState& counts as DbState.
template <class R, class... P> struct FnTraits<R (*)(P...)> {
  using Return = R;
  using Params = std::tuple<std::decay_t<P>...>;
};

template <class Params>
constexpr std::size_t leading_app() {
  if constexpr (std::tuple_size_v<Params> > 0) return std::is_same_v<std::tuple_element_t<0, Params>, AppHandle> ? 1 : 0;
  else return 0;
}
template <class Params>
constexpr std::size_t leading_db() {
  constexpr std::size_t at = leading_app<Params>();
  // DbState is looked for right after an AppHandle when there is one, so a body needing both must
  // take them in that order.
  if constexpr (std::tuple_size_v<Params> > at) return std::is_same_v<std::tuple_element_t<at, Params>, DbState> ? 1 : 0;
  else return 0;
}

inline Answer error_answer(const std::string& text) { return Answer{false, json_quote(text)}; }

template <class R>
Answer to_answer(R&& result) {
  if (!result) return error_answer(result.error());
  return Answer{true, to_json_text(std::move(*result))};
}

template <auto Fn, std::size_t... I>
Answer invoke(const Entry& entry, CommandContext& context, const Payload& payload, std::index_sequence<I...>) {
  using Params = typename FnTraits<decltype(Fn)>::Params;
  constexpr std::size_t kApp = leading_app<Params>();
  constexpr std::size_t kDb = leading_db<Params>();
  constexpr std::size_t kFirst = kApp + kDb;
  // The missing-state check comes before any argument is read, so this error wins over argument
  // errors.
  if constexpr (kDb == 1) {
    if (context.db == nullptr)
      return error_answer("state not managed for field `state` on command `" + std::string(entry.info.name) +
                          "`. You must register the state before using this command");
  }
  // Argument types must be default-constructible, since the tuple is built empty and filled by
  // read_arg.
  std::tuple<std::tuple_element_t<kFirst + I, Params>...> args;
  std::optional<std::string> error;
  ((error ? void() : void(error = read_arg(payload, ArgKey{entry.info.name, entry.info.args[I].key}, std::get<I>(args)))),
   ...);
  if (error) return error_answer(*error);
  if constexpr (kApp == 1 && kDb == 1) return to_answer(Fn(context.app, *context.db, std::get<I>(args)...));
  else if constexpr (kApp == 1) return to_answer(Fn(context.app, std::get<I>(args)...));
  else if constexpr (kDb == 1) return to_answer(Fn(*context.db, std::get<I>(args)...));
  else return to_answer(Fn(std::get<I>(args)...));
}

// command<&body>("name", "key1", "key2", ...): one row of the catalogue.
template <auto Fn, class... Keys>
Entry command(std::string_view name, Keys... keys) {
  using Params = typename FnTraits<decltype(Fn)>::Params;
  constexpr std::size_t kFirst = leading_app<Params>() + leading_db<Params>();
  // Example: (AppHandle, DbState&, std::string, std::optional<double>) gives kFirst 2 and kArgs 2,
  // so exactly two keys are required.
  constexpr std::size_t kArgs = std::tuple_size_v<Params> - kFirst;
  static_assert(sizeof...(Keys) == kArgs, "one key per argument of the body");
  // The trailing empty view keeps the array non-empty when the body takes no arguments.
  const std::string_view key_list[] = {std::string_view(keys)..., std::string_view()};
  Entry entry{CommandInfo{name, leading_app<Params>() == 1, leading_db<Params>() == 1, {}}, nullptr};
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (entry.info.args.push_back(ArgInfo{key_list[I], ArgTraits<std::tuple_element_t<kFirst + I, Params>>::type,
                                       ArgTraits<std::tuple_element_t<kFirst + I, Params>>::optional}),
     ...);
  }(std::make_index_sequence<kArgs>{});
  // Captures nothing, so it converts to the Invoker function pointer; Fn and kArgs are
  // compile-time values.
  entry.invoke = [](const Entry& e, CommandContext& c, const Payload& p) {
    return invoke<Fn>(e, c, p, std::make_index_sequence<kArgs>{});
  };
  return entry;
}

}  // namespace tiram::table
