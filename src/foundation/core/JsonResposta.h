#pragma once

#include "platform/core/Exceptions.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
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

namespace detalhe {

// The library's ordered object: a vector of members (its Container).
template <typename Objeto, typename = void>
struct Ordenado : std::false_type {};
template <typename Objeto>
struct Ordenado<Objeto, std::void_t<typename Objeto::Container>> : std::true_type {};

// Builds the value from the parser's events, with a stack of its own. A
// member goes in once per name, the last value kept where the name first
// stood (as the library's own parser does), found through an index while
// its object is open: the library's ordered object finds a name by reading
// every member before it, so a reply of n names would cost n² comparisons.
template <typename BasicJson>
class Construtor : public nlohmann::json_sax<BasicJson> {
    using Base = nlohmann::json_sax<BasicJson>;

public:
    using typename Base::binary_t;
    using typename Base::number_float_t;
    using typename Base::number_integer_t;
    using typename Base::number_unsigned_t;
    using typename Base::string_t;

    explicit Construtor(BasicJson& raiz) : raiz_(raiz) {}

    bool null() override { return Poe(BasicJson(nullptr)); }
    bool boolean(bool v) override { return Poe(BasicJson(v)); }
    bool number_integer(number_integer_t v) override { return Poe(BasicJson(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Poe(BasicJson(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Poe(BasicJson(v)); }
    bool string(string_t& v) override { return Poe(BasicJson(std::move(v))); }
    bool binary(binary_t& v) override { return Poe(BasicJson::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Abre(BasicJson::object()); }
    bool key(string_t& nome) override
    {
        chave_ = std::move(nome);
        return true;
    }
    bool end_object() override { return Fecha(); }
    bool start_array(std::size_t) override { return Abre(BasicJson::array()); }
    bool end_array() override { return Fecha(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override
    {
        erro_ = true;
        return false;
    }

    bool Erro() const { return erro_; }

private:
    struct Aberto {
        BasicJson* no;
        std::unordered_map<string_t, std::size_t> indice;  // objects only
    };

    // Where the next value goes: the root, the open array's end, or the open
    // object under the last name read.
    BasicJson* Lugar(BasicJson&& valor)
    {
        if (pilha_.empty()) {
            raiz_ = std::move(valor);
            return &raiz_;
        }
        Aberto& topo = pilha_.back();
        if (topo.no->is_array()) {
            auto& lista = topo.no->template get_ref<typename BasicJson::array_t&>();
            lista.push_back(std::move(valor));
            return &lista.back();
        }
        auto& objeto = topo.no->template get_ref<typename BasicJson::object_t&>();
        if constexpr (Ordenado<typename BasicJson::object_t>::value) {
            auto& membros = static_cast<typename BasicJson::object_t::Container&>(objeto);
            // A few names are compared one by one; past them, through the index.
            constexpr std::size_t kLidosUmAUm = 16;
            std::size_t repetido = membros.size();
            if (membros.size() < kLidosUmAUm) {
                for (std::size_t i = 0; i < membros.size(); ++i)
                    if (membros[i].first == chave_)
                        repetido = i;
            } else {
                if (topo.indice.empty())
                    for (std::size_t i = 0; i < membros.size(); ++i)
                        topo.indice.emplace(membros[i].first, i);
                const auto [achado, novo] = topo.indice.emplace(chave_, membros.size());
                if (!novo)
                    repetido = achado->second;
            }
            if (repetido < membros.size()) {
                BasicJson& existente = membros[repetido].second;
                existente = std::move(valor);
                return &existente;
            }
            membros.emplace_back(std::move(chave_), std::move(valor));
            return &membros.back().second;
        } else {
            BasicJson& membro = objeto[chave_];
            membro = std::move(valor);
            return &membro;
        }
    }
    bool Poe(BasicJson&& valor)
    {
        Lugar(std::move(valor));
        return true;
    }
    bool Abre(BasicJson&& vazio)
    {
        if (pilha_.size() >= std::size_t(ProfundidadeMaxima))
            throw ErroRespostaProfunda();
        pilha_.push_back({Lugar(std::move(vazio)), {}});
        return true;
    }
    bool Fecha()
    {
        pilha_.pop_back();
        return true;
    }

    BasicJson& raiz_;
    std::vector<Aberto> pilha_;
    string_t chave_;
    bool erro_ = false;
};

}  // namespace detalhe

// Parses a reply; a text that is not JSON gives a discarded value (as
// parse(..., nullptr, false) does). Raises ErroRespostaProfunda as soon as
// the text opens level 65, even when what follows is not JSON: nothing
// deeper is built. Built without recursion, in time linear in the text.
template <typename BasicJson>
BasicJson Analisa(std::string_view texto)
{
    BasicJson valor;
    detalhe::Construtor<BasicJson> construtor(valor);
    BasicJson::sax_parse(texto.begin(), texto.end(), &construtor, nlohmann::json::input_format_t::json, true);
    if (construtor.Erro())
        return BasicJson(nlohmann::json::value_t::discarded);
    return valor;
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
