#include "src/bankfiles/retorno/RetornoCNAB240.h"

#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/Cnab240.h"
#include "src/bankfiles/retorno/DetalheCnab240.h"

namespace korva::retorno {

namespace {

const QString kMarca = QStringLiteral("/*PRG #8027*/");

enum class Variante { Generica, Bradesco };

bool Examinado(const Registro& registro, QChar segmento, Variante variante)
{
    if (segmento == u'J') {
        const bool j52 = variante == Variante::Bradesco ? registro.Bruto(18, 2) == QLatin1String("52")
                                                         : cnab240::EhJ52(registro);
        return !j52;
    }
    return segmento == u'A' || segmento == u'O' || segmento == u'N';
}

// Payment date P decides: "00" paid, "BD" scheduled, anything else refused.
void DecideSituacao(const Registro& registro, const cnab240::CampoData& pagamento, LinhaResultado& linha)
{
    if (pagamento.Zerado(true))
        return;
    // Occurrence 1 (231-232) as the line holds it, trimmed, without a copy.
    const QStringView ir1 = registro.Vista(231, 2);
    if (ir1 == u"00" || ir1 == u"BD") {
        linha.TextoSemCopia(Coluna::SITUACAO, u"OK");
        linha.Numero(Coluna::AGENDAMENTO, ir1 == u"BD" ? 1 : 0);
        linha.Data(Coluna::DATA_PAGAMENTO, DataObrigatoria(registro, pagamento.inicio, FormatoData::DDMMAAAA));
    } else {
        linha.TextoSemCopia(Coluna::SITUACAO, u"REJEITADO");
        linha.Numero(Coluna::AGENDAMENTO, 0);
        linha.Limpa(Coluna::DATA_PAGAMENTO);
    }
}

ResultadoLeitura Le(ContextoLeitura& contexto, Variante variante)
{
    if (auto recusa = cnab240::ConfereArquivo(contexto.arquivo,
                                              variante == Variante::Bradesco ? QStringLiteral("237") : QString()))
        return ResultadoLeitura::Recusado(*recusa);

    ResultadoLeitura resultado = contexto.NovoResultado();
    resultado.confirmacaoAgendamento = 0;
    resultado.legenda = kLegendaPagamentos;
    const cnab240::LayoutDetalhe layout;
    QString formaLancamento;
    int contador = 0;
    for (const Registro& registro : contexto.arquivo.Registros()) {
        const QChar tipo = cnab240::Tipo(registro);
        if (tipo == cnab240::kHeaderLote) {
            formaLancamento = NumeroDoCampo(registro, 12, 2);
            continue;
        }
        const QChar segmento = cnab240::LetraDoSegmento(registro);
        if (tipo != cnab240::kDetalhe || !Examinado(registro, segmento, variante))
            continue;

        QString guarda;
        const QStringView digitos = SoOsDigitos(registro.Vista(cnab240::InicioChave(layout, segmento), 20), guarda);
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
            const cnab240::CampoData pagamento = cnab240::PreencheDetalhe(registro, segmento, layout, linha);
            // Digits cut from the line stay a view of it; digits gathered
            // apart or made a number are copied.
            if (variante == Variante::Bradesco)
                linha.Texto(Coluna::NUMERO_PAGAMENTO, numeroPagamento);
            else if (guarda.isNull())
                linha.TextoSemCopia(Coluna::NUMERO_PAGAMENTO, digitos);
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

ResultadoLeitura LeRetornoCNAB240(ContextoLeitura& contexto) { return Le(contexto, Variante::Generica); }

ResultadoLeitura LeRetornoBradescoCNAB240(ContextoLeitura& contexto) { return Le(contexto, Variante::Bradesco); }

}  // namespace korva::retorno
