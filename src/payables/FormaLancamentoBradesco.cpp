#include "src/payables/FormaLancamentoBradesco.h"

namespace korva::titulo_pagar {

void LimpaContaFavorecido(LinhaColunas& linha)
{
    for (const char* coluna : {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                               "DIGITO_CONTA_FORNECEDOR"})
        linha.Limpa(QString::fromLatin1(coluna));
}

void LimpaBancoFavorecido(LinhaColunas& linha)
{
    linha.Limpa(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
    linha.Limpa(QStringLiteral("BANCO_CREDITO"));
    LimpaContaFavorecido(linha);
}

void PreencheChavePix(LinhaColunas& linha, const ColunaFornecedor& doFornecedor)
{
    for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"}) {
        const QString nome = QString::fromLatin1(coluna);
        if (linha.Texto(nome).isEmpty())
            linha.Escreve(nome, doFornecedor(nome));
    }
}

void LimpaParametroInss(LinhaColunas& linha)
{
    linha.Limpa(QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"));
    linha.Limpa(QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"));
}

const QList<FormaLancamento>& FormasLancamentoBradescoCnab240()
{
    static const QList<FormaLancamento> formas = {
        {QStringLiteral("Cadastro de favorecidos \t"), QStringLiteral("99")},
        {QStringLiteral("Cartão Salário\t"), QStringLiteral("04")},
        {QStringLiteral("Cheque Pagamento / Administrativo\t"), QStringLiteral("02")},
        {QStringLiteral("Crédito em Conta Corrente\t"), QStringLiteral("01")},
        {QStringLiteral("Crédito em Conta Poupança\t"), QStringLiteral("05")},
        {QStringLiteral("Débito em Conta Corrente\t"), QStringLiteral("50")},
        {QStringLiteral("Depósito Judicial em Conta Corrente\t"), QStringLiteral("71")},
        {QStringLiteral("Depósito Judicial em Poupança\t"), QStringLiteral("72")},
        {QStringLiteral("DOC/TED\t"), QStringLiteral("03")},
        {QStringLiteral("Extrato de Conta Corrente\t"), QStringLiteral("40")},
        {QStringLiteral("Extrato de Conta Investimento\t"), QStringLiteral("73")},
        {QStringLiteral("Extrato para Gestão de Caixa\t"), QStringLiteral("70")},
        {QStringLiteral("Liquidação de Títulos do Próprio Banco"), QStringLiteral("30")},
        {QStringLiteral("OP à Disposição\t"), QStringLiteral("10")},
        {QStringLiteral("Pagamento com Autenticação\t"), QStringLiteral("20")},
        {QStringLiteral("Pagamento de Contas e Tributos com Código de Barras\t"), QStringLiteral("11")},
        {QStringLiteral("Pagamento de Títulos de Outros Bancos"), QStringLiteral("31")},
        {QStringLiteral("Pix QR-CODE"), QStringLiteral("47")},
        {QStringLiteral("Pix Transferência"), QStringLiteral("45")},
        {QStringLiteral("TED - Mesma Titularidade \t"), QStringLiteral("43")},
        {QStringLiteral("TED - Outra Titularidade \t"), QStringLiteral("41")},
        {QStringLiteral("TED para Transferência de Conta Investimento\t"), QStringLiteral("44")},
        {QStringLiteral("Tributo - DARF Normal\t"), QStringLiteral("16")},
        {QStringLiteral("Tributo - DARF Simples\t"), QStringLiteral("18")},
        {QStringLiteral("Tributo - DARJ\t"), QStringLiteral("21")},
        {QStringLiteral("Tributo - DPVAT\t"), QStringLiteral("27")},
        {QStringLiteral("Tributo - GARE-SP DR\t"), QStringLiteral("23")},
        {QStringLiteral("Tributo - GARE-SP ICMS\t"), QStringLiteral("22")},
        {QStringLiteral("Tributo - GARE-SP ITCMD\t"), QStringLiteral("24")},
        {QStringLiteral("Tributo - GPS (Guia da Previdência Social)\t"), QStringLiteral("17")},
        {QStringLiteral("Tributo - IPTU - Prefeituras\t"), QStringLiteral("19")},
        {QStringLiteral("Tributo - IPVA\t"), QStringLiteral("25")},
        {QStringLiteral("Tributo - Licenciamento\t"), QStringLiteral("26")},
    };
    return formas;
}

EfeitosFormaLancamento EscolheFormaLancamentoBradescoCnab240(int posicao, LinhaColunas& linha, bool linhaNova,
                                                              const ColunaFornecedor& doFornecedor)
{
    EfeitosFormaLancamento efeitos;
    const QList<FormaLancamento>& formas = FormasLancamentoBradescoCnab240();
    if (posicao < 0 || posicao >= formas.size())
        return efeitos;
    if (linhaNova) {
        linha.Escreve(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
        linha.Escreve(QStringLiteral("TIPO_CONTRIBUINTE"), QStringLiteral("2"));
        linha.Escreve(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("01"));
    }
    const QString& codigo = formas[posicao].codigo;
    linha.Escreve(QStringLiteral("MODALIDADE_PAGAMENTO"), codigo);
    if (codigo == u"02") {
        LimpaContaFavorecido(linha);
    } else if (codigo == u"47") {
        efeitos.mostraPaginaPix = true;
        LimpaBancoFavorecido(linha);
        linha.Limpa(QStringLiteral("TIPO_CHAVE"));
        linha.Limpa(QStringLiteral("CHAVE_PIX"));
    } else if (codigo == u"45") {
        PreencheChavePix(linha, doFornecedor);
        efeitos.mostraPaginaPix = true;
        LimpaBancoFavorecido(linha);
        linha.Limpa(QStringLiteral("PIX_QRCODE"));
    }
    if (codigo != u"16")
        LimpaParametroInss(linha);
    return efeitos;
}

}  // namespace korva::titulo_pagar
