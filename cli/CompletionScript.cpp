/*
 * Builds a bash script as one string in a single walk over OptionTable(). Each option that takes a
 * value adds a case on the previous word, which ends in a return; every option adds its long flag
 * to the list used after the case. The generated function therefore reaches that list only when
 * the previous word is not an option waiting for a value.
 */
#include "CompletionScript.h"

#include "OptionTable.h"

namespace zandrix::cli {
namespace {

// The words bash offers for the value of `option`, as a compgen -W list.
std::string ValueWords(const OptionDefinition& option) {
  std::string words;
  if (option.kind == ValueKind::Choice) {
    for (const std::string_view word : option.choices) words.append(word).push_back(' ');
  } else {
    for (long long n = option.min; n <= option.max; ++n) words += std::to_string(n) + " ";
  }
  // Both loops leave a space after the last word, so a range of 1 to 3 gives "1 2 3 " before this.
  // The list must hold at least one word, as pop_back on an empty string is undefined.
  words.pop_back();
  return words;
}

void AppendValueCase(std::string& script, const OptionDefinition& option) {
  script += "        ";
  if (option.shortName != '\0')
    script += ShortFlag(option) + " | ";
  script += LongFlag(option) + ")\n";
  switch (option.completion) {
    case ValueCompletion::Words:
      script += "            COMPREPLY=($(compgen -W '" + ValueWords(option) + "' -- \"$cur\"))\n";
      break;
    case ValueCompletion::Cores:
      // nproc runs in the user's shell at completion time, not while the script is built.
      script +=
          "            COMPREPLY=($(compgen -W \"0 1 2 $(nproc 2>/dev/null)\" -- \"$cur\"))\n";
      break;
    case ValueCompletion::Files:
      script +=
          "            compopt -o filenames 2>/dev/null\n"
          "            COMPREPLY=($(compgen -f -- \"$cur\"))\n";
      break;
    // The case still ends in a return, with COMPREPLY empty, so option names are not offered where
    // a value belongs.
    case ValueCompletion::None:
      break;
  }
  script +=
      "            return\n"
      "            ;;\n";
}

}  // namespace

std::string BashCompletionScript() {
  std::string script =
      "# bash completion for zandrix-solve                          -*- shell-script -*-\n"
      "# Made from the companion's option table when it is built.\n"
      "\n"
      "_zandrix_solve()\n"
      "{\n"
      "    local cur prev words cword\n"
      "    COMPREPLY=()\n"
      "    if declare -F _init_completion >/dev/null 2>&1; then\n"
      "        _init_completion -s || return\n"
      "    else\n"
      "        cur=${COMP_WORDS[COMP_CWORD]}\n"
      "        prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "    fi\n"
      "\n"
      "    case $prev in\n";
  std::string longOptions;
  for (const OptionDefinition& option : OptionTable()) {
    if (option.kind != ValueKind::None)
      AppendValueCase(script, option);
    longOptions += (longOptions.empty() ? "" : " ") + LongFlag(option);
  }
  script +=
      "    esac\n"
      "\n"
      "    # A leading \"-\" before a digit is a negative coefficient, not an option.\n"
      "    if [[ $cur == -* && $cur != -[0-9.,]* ]]; then\n"
      "        COMPREPLY=($(compgen -W '" +
      longOptions +
      "' -- \"$cur\"))\n"
      "    fi\n"
      "} &&\n"
      "    complete -F _zandrix_solve zandrix-solve\n"
      "\n"
      "# ex: filetype=sh\n";
  return script;
}

}  // namespace zandrix::cli
