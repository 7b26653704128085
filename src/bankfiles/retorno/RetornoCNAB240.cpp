#include "src/bankfiles/retorno/RetornoCNAB240.h"

#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/Cnab240.h"
#include "src/bankfiles/retorno/DetalheCnab240.h"
#include "src/foundation/core/Texto.h"

namespace korva::retorno {

namespace {

const QString kMarca = QStringLiteral("/*PRG #8027*/");

enum class Variante { Generica, Bradesco };

// The reading goes over the file's bytes (the window's reading) or its
// decoded text; both give the same rows and messages.
std::optional<QString> Confere(const Registro*, const ArquivoRetorno& arquivo, const QString& banco)
{
    return cnab240::ConfereArquivo(arquivo, banco);
}

std::optional<QString> Confere(const RegistroDeBytes*, const ArquivoRetorno& arquivo, const QString& banco)
{
    return cnab240::ConfereBytesDoArquivo(arquivo, banco);
}

// The matching number's digits as text: a view of the line's characters when
// it holds nothing else; else gathered into `guarda` (SomenteNumeros).
QStringView DigitosDaChave(QStringView campo, QString& guarda, char16_t (&)[20])
{
    return SoOsDigitos(campo, guarda);
}

// The same from the line's bytes, widened into `largos` (a 20-position field).
QStringView DigitosDaChave(QLatin1StringView campo, QString& guarda, char16_t (&largos)[20])
{
    bool soDigitos = true;
    for (const char c : campo)
        soDigitos = soDigitos && unsigned(static_cast<unsigned char>(c)) - unsigned('0') <= 9;
    if (!soDigitos) {
        guarda = SomenteNumeros(DecodificaWindows1252(QByteArrayView(campo.data(), campo.size())));
        return guarda;
    }
    if (campo.isNull())
        return {};
    const qsizetype n = std::min<qsizetype>(campo.size(), 20);
    for (qsizetype i = 0; i < n; ++i)
        largos[i] = char16_t(campo.data()[i]);
    return QStringView(largos, n);
}

template <class R>
bool Examinado(const R& registro, QChar segmento, Variante variante)
{
    if (segmento == u'J') {
        // Bradesco: positions 18-19 "52" as they stand.
        const bool j52 = variante == Variante::Bradesco
                             ? registro.Posicao(18) == u'5' && registro.Posicao(19) == u'2'
                             : cnab240::EhJ52(registro);
        return !j52;
    }
    return segmento == u'A' || segmento == u'O' || segmento == u'N';
}

// Payment date P decides: "00" paid, "BD" scheduled, anything else refused.
template <class R, class V>
void DecideSituacao(const R& registro, const cnab240::CampoDataDe<V>& pagamento, LinhaResultado& linha)
{
    if (pagamento.Zerado(true))
        return;
    // Occurrence 1 (231-232) as the line holds it, trimmed, without a copy.
    const V ir1 = registro.Vista(231, 2);
    const bool agendado = ir1 == QLatin1StringView("BD");
    if (ir1 == QLatin1StringView("00") || agendado) {
        linha.TextoSemCopia(Coluna::SITUACAO, u"OK");
        linha.Numero(Coluna::AGENDAMENTO, agendado ? 1 : 0);
        linha.Data(Coluna::DATA_PAGAMENTO, DataObrigatoria(registro, pagamento.inicio, FormatoData::DDMMAAAA));
    } else {
        linha.TextoSemCopia(Coluna::SITUACAO, u"REJEITADO");
        linha.Numero(Coluna::AGENDAMENTO, 0);
        linha.Limpa(Coluna::DATA_PAGAMENTO);
    }
}

template <class R>
ResultadoLeitura Le(ContextoLeitura& contexto, Variante variante)
{
    if (auto recusa = Confere(static_cast<const R*>(nullptr), contexto.arquivo,
                              variante == Variante::Bradesco ? QStringLiteral("237") : QString()))
        return ResultadoLeitura::Recusado(*recusa);

    ResultadoLeitura resultado = contexto.NovoResultado();
    resultado.confirmacaoAgendamento = 0;
    resultado.legenda = kLegendaPagamentos;
    const cnab240::LayoutDetalhe layout;
    QString formaLancamento;
    int contador = 0;
    for (const R& registro : contexto.arquivo.template Linhas<R>()) {
        const QChar tipo = cnab240::Tipo(registro);
        if (tipo == cnab240::kHeaderLote) {
            formaLancamento = NumeroDoCampo(registro, 12, 2);
            continue;
        }
        const QChar segmento = cnab240::LetraDoSegmento(registro);
        if (tipo != cnab240::kDetalhe || !Examinado(registro, segmento, variante))
            continue;

        QString guarda;
        char16_t largos[20];
        const auto campoDaChave = registro.Vista(cnab240::InicioChave(layout, segmento), 20);
        const QStringView digitos = DigitosDaChave(campoDaChave, guarda, largos);
        std::optional<ItemPagamento> item;
        QString numeroPagamento;
        if (variante == Variante::Bradesco) {
            numeroPagamento = SemZerosEsquerda(digitos);
            item = contexto.itens.Eletronico(kMarca, numeroPagamento);
        } else if (!digitos.isEmpty()) {
            item = contexto.itens.Eletronico(kMarca, digitos);
        }
        if (item) {
            // Built in its place: a row is too big to move.
            LinhaResultado& linha = resultado.linhas.emplace_back();
            linha.Numero(Coluna::ID, contador + 1);
            const auto pagamento = cnab240::PreencheDetalhe(registro, segmento, layout, linha);
            // Digits cut from the line stay a view of it; digits gathered
            // apart or made a number are copied.
            if (variante == Variante::Bradesco)
                linha.Texto(Coluna::NUMERO_PAGAMENTO, numeroPagamento);
            else if (guarda.isNull())
                linha.TextoSemCopia(Coluna::NUMERO_PAGAMENTO, campoDaChave);
            else
                linha.Texto(Coluna::NUMERO_PAGAMENTO, digitos);
            cnab240::EscreveComuns(registro, *item, formaLancamento, linha);
            DecideSituacao(registro, pagamento, linha);
        }
        ++contador;
    }
    resultado.processaHabilitado = true;
    return resultado;
}

}  // namespace

ResultadoLeitura LeRetornoCNAB240(ContextoLeitura& contexto) { return Le<RegistroDeBytes>(contexto, Variante::Generica); }

ResultadoLeitura LeRetornoBradescoCNAB240(ContextoLeitura& contexto)
{
    return Le<RegistroDeBytes>(contexto, Variante::Bradesco);
}

ResultadoLeitura LeRetornoCNAB240PeloTexto(ContextoLeitura& contexto)
{
    return Le<Registro>(contexto, Variante::Generica);
}

ResultadoLeitura LeRetornoBradescoCNAB240PeloTexto(ContextoLeitura& contexto)
{
    return Le<Registro>(contexto, Variante::Bradesco);
}

}  // namespace korva::retorno
