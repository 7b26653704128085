#include "src/bankfiles/retorno/RetornoSantander.h"

#include "src/bankfiles/retorno/Campos.h"
#include "src/bankfiles/retorno/Cnab240.h"
#include "src/bankfiles/retorno/DetalheCnab240.h"

namespace korva::retorno {

namespace {

cnab240::LayoutDetalhe Layout()
{
    cnab240::LayoutDetalhe layout;
    layout.a.valorDocumento = 120;
    // Position 1 is also where PreencheI reads the bank, for segment I.
    layout.j.banco = 1;
    layout.j.valorDocumento = 100;
    layout.o.banco = 1;
    layout.o.bancoComConta.clear();
    return layout;
}

// Segment I: the payee of a tax or utility payment, without an account.
cnab240::CampoData PreencheI(const Registro& r, LinhaResultado& linha)
{
    linha.Texto(Coluna::FORNECEDOR, r.Vista(33, 40));
    linha.Numero(Coluna::BANCO, NumeroDoCampo(r, 1, 3));
    linha.Limpa(Coluna::AGENCIA);
    linha.Limpa(Coluna::CONTA_CORRENTE);
    linha.Limpa(Coluna::DIGITO_CONTA_CORRENTE);
    // The fifteen positions of the amount end where the date starts: 113 + 15 = 128.
    linha.Quantia(Coluna::VALOR_DOCUMENTO, ValorDoCampo(r, 113, 15));
    linha.Quantia(Coluna::VALOR_PAGAMENTO, ValorDoCampo(r, 113, 15));
    linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(r, 128, FormatoData::DDMMAAAA));
    linha.CampoTotal(FormaCampoTotal::BancoFornecedor);
    // The due date serves as payment date too; the key read by the caller begins right after it,
    // at 136.
    return {128, r.Vista(128, 8)};
}

// J-52 records are passed over entirely: they are neither counted nor able to change the legend.
bool Examinado(const Registro& registro, const QString& segmento)
{
    if (segmento == u'J')
        return !cnab240::EhJ52(registro);
    return segmento == u'A' || segmento == u'I' || segmento == u'N' || segmento == u'O';
}

}  // namespace

ResultadoLeitura LeRetornoSantander(ContextoLeitura& contexto)
{
    if (auto recusa = cnab240::ConfereArquivo(contexto.arquivo, QStringLiteral("033")))
        return ResultadoLeitura::Recusado(*recusa);
    const auto& registros = contexto.arquivo.Registros();
    // The check for empty must come first, because front() on an empty list is undefined.
    if (!registros.empty() && registros.front().Posicao(143) == u'1')
        return ResultadoLeitura::Recusado(kAvisoRemessa);

    ResultadoLeitura resultado = contexto.NovoResultado();
    const cnab240::LayoutDetalhe layout = Layout();
    QString formaLancamento;
    int contador = 0;
    bool pagamentoVisto = false;
    for (size_t i = 1; i < registros.size(); ++i) {
        const Registro& registro = registros[i];
        const QChar tipo = cnab240::Tipo(registro);
        if (tipo == cnab240::kHeaderLote) {
            formaLancamento = NumeroDoCampo(registro, 12, 2);
            continue;
        }
        const QString segmento = cnab240::Segmento(registro);
        if (tipo != cnab240::kDetalhe || !Examinado(registro, segmento))
            continue;

        const bool pago = cnab240::AlgumaOcorrencia(registro, QStringLiteral("00"));
        // Once set, the legend is not changed back by a later unpaid line. Without a paid line it
        // stays as NovoResultado gave it.
        if (pago) {
            resultado.legenda = kLegendaPagamentos;
            pagamentoVisto = true;
        }

        const int inicioChave = segmento == u'I' ? 136 : cnab240::InicioChave(layout, segmento);
        const QString numeroPagamento = SoOsDigitos(registro.Campo(inicioChave, 20));
        std::optional<ItemPagamento> item;
        // A field without digits is not looked up. The lookup key goes through SemZerosEsquerda,
        // while the row shows the number as it was before that step.
        if (!numeroPagamento.isEmpty())
            item = contexto.itens.Eletronico(QString(), SemZerosEsquerda(numeroPagamento));
        if (item) {
            LinhaResultado linha;
            linha.Numero(Coluna::ID, contador + 1);
            const cnab240::CampoData pagamento = segmento == u'I'
                                                     ? PreencheI(registro, linha)
                                                     : cnab240::PreencheDetalhe(registro, segmento, layout, linha);
            linha.Texto(Coluna::NUMERO_PAGAMENTO, numeroPagamento);
            cnab240::EscreveComuns(registro, *item, formaLancamento, linha);
            // Lines without "00" are passed on as not accepted, "BD" included.
            if (!pagamento.Zerado(false))
                cnab240::Situacao(registro, pagamento, pago, linha);
            resultado.linhas.push_back(std::move(linha));
        }
        ++contador;
    }
    resultado.confirmacaoAgendamento = pagamentoVisto ? 0 : 1;
    // A return without a paid line still yields its rows, but with processing off and
    // confirmacaoAgendamento at 1.
    resultado.processaHabilitado = pagamentoVisto;
    return resultado;
}

}  // namespace korva::retorno
