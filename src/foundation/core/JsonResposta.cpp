/*
 * Refuses JSON text that nests too deeply, by running the library's event parser with a handler
 * that keeps only a level count. Opening an object or array raises the count and closing one
 * lowers it; passing the limit sets a flag and stops the parser, and the flag is then turned into
 * an exception.
 */
#include "src/foundation/core/JsonResposta.h"

namespace korva::json {

namespace {

// Counts the levels while the text is read, building nothing.
class ContaNiveis : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Entra(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Sai(); }
    bool start_array(std::size_t) override { return Entra(); }
    bool end_array() override { return Sai(); }
    // Malformed text ends the reading without an exception; levels opened before the error have
    // already been counted.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool profundo = false;

private:
    bool Entra()
    {
        if (++nivel_ > ProfundidadeMaxima) {
            profundo = true;
            return false;  // stops the reading
        }
        return true;
    }
    bool Sai()
    {
        --nivel_;
        return true;
    }
    int nivel_ = 0;
};

}  // namespace

QString MensagemRespostaProfunda()
{
    return QStringLiteral("A resposta do serviço tem mais de %1 níveis e não foi lida.").arg(ProfundidadeMaxima);
}

ErroRespostaProfunda::ErroRespostaProfunda() : platform::Exception(MensagemRespostaProfunda()) {}

void ConfereProfundidade(std::string_view texto)
{
    ContaNiveis contador;
    // The result is ignored because it is false for malformed text too; only profundo tells excess
    // depth apart.
    nlohmann::json::sax_parse(texto.begin(), texto.end(), &contador, nlohmann::json::input_format_t::json, false);
    if (contador.profundo)
        throw ErroRespostaProfunda();
}

}  // namespace korva::json
