#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

// Replies of outside services read as JSON. A reply is outside input: its
// nesting is bounded while it is parsed (the parser itself keeps its own
// stack, but every later walk, copy or dump of a value would recurse once
// per level), and the walks and dumps below never recurse, whatever the
// value holds.
namespace korva::json {

// Levels a reply may nest (an object or array inside another counts one more).
inline constexpr int ProfundidadeMaxima = 64;

// "A resposta do serviço tem mais de 64 níveis e não foi lida."
QString MensagemRespostaProfunda();

// A reply nested deeper than ProfundidadeMaxima.
class ErroRespostaProfunda : public platform::Exception {
public:
    ErroRespostaProfunda();
};

// Parses a reply; a text that is not JSON gives a discarded value (as
// parse(..., nullptr, false) does). Raises ErroRespostaProfunda as soon as
// the text opens level 65, even when what follows is not JSON: nothing
// deeper is built.
template <typename BasicJson>
BasicJson Analisa(std::string_view texto)
{
    const typename BasicJson::parser_callback_t limite = [](int nivel, nlohmann::json::parse_event_t evento,
                                                            BasicJson&) {
        // The parser stops where the exception leaves it.
        if ((evento == nlohmann::json::parse_event_t::object_start
             || evento == nlohmann::json::parse_event_t::array_start)
            && nivel >= ProfundidadeMaxima)
            throw ErroRespostaProfunda();
        return true;
    };
    return BasicJson::parse(texto.begin(), texto.end(), limite, false);
}

// Raises ErroRespostaProfunda when the text is JSON (or starts as JSON)
// deeper than ProfundidadeMaxima; any other text passes.
void ConfereProfundidade(std::string_view texto);

// The value as dump() writes it without indentation, written without
// recursion. `tratamento` is how invalid UTF-8 in a text is handled.
template <typename BasicJson>
std::string Texto(const BasicJson& valor,
                  nlohmann::json::error_handler_t tratamento = nlohmann::json::error_handler_t::strict)
{
    if (!valor.is_structured())
        return valor.dump(-1, ' ', false, tratamento);
    struct Quadro {
        const BasicJson* no;
        typename BasicJson::const_iterator atual;
    };
    std::string saida;
    std::vector<Quadro> pilha;
    auto abre = [&](const BasicJson& no) {
        if (!no.is_structured()) {
            saida += no.dump(-1, ' ', false, tratamento);
            return;
        }
        saida += no.is_object() ? '{' : '[';
        pilha.push_back({&no, no.cbegin()});
    };
    abre(valor);
    while (!pilha.empty()) {
        Quadro& q = pilha.back();
        if (q.atual == q.no->cend()) {
            saida += q.no->is_object() ? '}' : ']';
            pilha.pop_back();
            continue;
        }
        if (q.atual != q.no->cbegin())
            saida += ',';
        const auto it = q.atual++;
        if (q.no->is_object()) {
            saida += BasicJson(it.key()).dump(-1, ' ', false, tratamento);
            saida += ':';
        }
        abre(*it);  // may grow the stack: q is not used after this
    }
    return saida;
}

// A member as text: a string as it is, null as '', anything else as JSON.
template <typename BasicJson>
QString TextoDoValor(const BasicJson& valor)
{
    if (valor.is_string())
        return QString::fromStdString(valor.template get<std::string>());
    if (valor.is_null())
        return {};
    return QString::fromStdString(Texto(valor));
}

}  // namespace korva::json
