// Replies of outside services read as JSON: nesting bounded while parsing,
// dumps written without recursion.
#include "src/foundation/core/JsonResposta.h"

#include <gtest/gtest.h>

#include <string>

using Json = nlohmann::ordered_json;
namespace json = korva::json;

namespace {

std::string Repete(const std::string& pedaco, int vezes)
{
    std::string texto;
    texto.reserve(pedaco.size() * size_t(vezes));
    for (int i = 0; i < vezes; ++i)
        texto += pedaco;
    return texto;
}

// `niveis` objects one inside the other, closed, holding 1.
std::string Objetos(int niveis) { return Repete("{\"a\":", niveis) + "1" + std::string(size_t(niveis), '}'); }
std::string Listas(int niveis) { return std::string(size_t(niveis), '[') + std::string(size_t(niveis), ']'); }

}  // namespace

TEST(JsonResposta, SessentaEQuatroNiveisSaoLidosOSeguinteERecusado)
{
    struct Caso {
        std::string texto;
        bool recusado;
    };
    const Caso casos[] = {
        {Objetos(64), false},
        {Listas(64), false},
        {"[" + Objetos(63) + "]", false},
        {Objetos(65), true},
        {Listas(65), true},
        {"{\"x\":[" + Objetos(64) + "]}", true},
        // Refused while it is read: what follows the 65th level is never reached.
        {Repete("{\"a\":", 100000), true},
        {Repete("[", 100000) + "nao e json", true},
        {Objetos(100000), true},
        // Not JSON: no refusal, a discarded value.
        {"<html>", false},
        {"", false},
    };
    for (const Caso& c : casos) {
        const std::string inicio = c.texto.substr(0, 40);
        if (c.recusado) {
            EXPECT_THROW(json::Analisa<Json>(c.texto), json::ErroRespostaProfunda) << inicio;
            EXPECT_THROW(json::ConfereProfundidade(c.texto), json::ErroRespostaProfunda) << inicio;
        } else {
            EXPECT_NO_THROW(json::Analisa<Json>(c.texto)) << inicio;
            EXPECT_NO_THROW(json::ConfereProfundidade(c.texto)) << inicio;
        }
    }
    EXPECT_TRUE(json::Analisa<Json>("<html>").is_discarded());
    EXPECT_EQ(json::Analisa<Json>(Objetos(64)).dump().size(), Objetos(64).size());
}

TEST(JsonResposta, LeComoOLeitorDaBiblioteca)
{
    // The library's own parser is the reference: same values, same order of
    // members, a repeated name keeping its first place and its last value.
    const char* textos[] = {
        R"({"b":1,"a":[true,null,"x\"y",1.5,-3,18446744073709551615],"c":{},"d":[],"e":{"f":{"g":"ção"}}})",
        R"({"a":1,"b":2,"a":{"z":[3]}})",
        R"([{"z":0},[[]],"",0,{"k":1,"k":2}])",
        R"("só um texto")",
        " 42 ",
        "null",
    };
    for (const char* texto : textos) {
        EXPECT_EQ(json::Analisa<Json>(texto).dump(), Json::parse(texto).dump()) << texto;
        EXPECT_EQ(json::Analisa<nlohmann::json>(texto).dump(), nlohmann::json::parse(texto).dump()) << texto;
    }
    for (const char* naoJson : {"{\"a\":1} x", "{\"a\":}", "[1,", "{\"a\" 1}", "\"\xff\""})
        EXPECT_TRUE(json::Analisa<Json>(naoJson).is_discarded()) << naoJson;
}

TEST(JsonResposta, UmObjetoDeCemMilNomesEhLidoInteiro)
{
    // The library's ordered parser compares each new name with every earlier
    // one: 100,000 names (1 MB) took it some ten seconds.
    std::string texto = "{";
    for (int i = 0; i < 100000; ++i)
        texto += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    texto += ",\"k5\":\"fim\"}";
    const Json lido = json::Analisa<Json>(texto);
    ASSERT_EQ(lido.size(), 100000u);
    const auto& membros = lido.get_ref<const Json::object_t&>();
    EXPECT_EQ(membros.begin()->first, "k0");
    EXPECT_EQ((membros.begin() + 5)->first, "k5");
    EXPECT_EQ((membros.begin() + 5)->second, "fim");
    EXPECT_EQ(membros.back().second, 99999);
}

TEST(JsonResposta, ARecusaTemOTextoDoUsuario)
{
    try {
        json::Analisa<nlohmann::json>(Repete("{\"a\":", 100000));
        FAIL() << "not refused";
    } catch (const platform::Exception& erro) {
        EXPECT_EQ(erro.Message(), QString::fromUtf8("A resposta do serviço tem mais de 64 níveis e não foi lida."));
    }
}

TEST(JsonResposta, TextoEscreveComoODumpSemIndentacao)
{
    const char* textos[] = {
        R"({"b":1,"a":[true,null,"x\"y\u0001",1.5,-3],"c":{},"d":[],"e":{"f":{"g":"ção"}}})",
        R"([{"z":0},[[]],"",0])",
        R"("só um texto")",
        "42",
        "null",
    };
    for (const char* texto : textos) {
        const Json valor = Json::parse(texto);
        EXPECT_EQ(json::Texto(valor), valor.dump()) << texto;
    }
    // Invalid UTF-8 in a text: strict raises as dump() does; replace writes U+FFFD.
    const Json invalido = Json::object({{"k", std::string("a\xff" "b")}});
    EXPECT_THROW(json::Texto(invalido), nlohmann::json::type_error);
    EXPECT_EQ(json::Texto(invalido, nlohmann::json::error_handler_t::replace), "{\"k\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST(JsonResposta, TextoDeUmValorMuitoProfundoNaoEsgotaAPilha)
{
    // Built by hand: no parser would hand over such a value.
    Json raiz = Json::array();
    Json* no = &raiz;
    for (int i = 1; i < 200000; ++i) {
        no->push_back(Json::array());
        no = &no->back();
    }
    EXPECT_EQ(json::Texto(raiz), Listas(200000));
}

TEST(JsonResposta, TextoDoValorDeUmMembro)
{
    EXPECT_EQ(json::TextoDoValor(Json("abc")), "abc");
    EXPECT_EQ(json::TextoDoValor(Json()), "");
    EXPECT_EQ(json::TextoDoValor(Json(12)), "12");
    EXPECT_EQ(json::TextoDoValor(Json::parse(R"({"a":[1]})")), R"({"a":[1]})");
}
