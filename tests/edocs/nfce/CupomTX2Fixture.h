/*
 * Seeds a PostgreSQL schema with one complete coupon sale and turns it into the TX2 text that
 * tests inspect. SetUp empties the tables and writes the rows; Texto then builds a generator
 * through Gerador, runs it for one coupon id and returns the lines, which ComPrefixo narrows to
 * the fields wanted. The generator's callbacks use the fixture's own fields, so a test steers the
 * answers through rotulo_ and status_ before the call and reads log_ and perguntasStatus_ after
 * it. Rows a test adds must be in place before Texto runs.
 */
#pragma once

#include "platform/core/Exceptions.h"
#include "src/edocs/nfce/GeradorTX2NFCe.h"
#include "tests/edocs/EDocFixture.h"

#include <QColor>
#include <QStringList>

// The point-of-sale rows of the coupon text. Company 1 (São Paulo) sells:
// coupon 7001, NFC-e 65, to customer 30 (CPF) with three items (picanha,
// fraldinha and charcoal), R$ 156.65 paid with R$ 59.00 on a MASTERCARD
// card and R$ 102.65 tendered in cash (R$ 5.00 change); the category 1 has an intermediary.
// Note 2020.006 has no start (not in force) unless a test adds one.
namespace teste_edoc {

class CupomTX2Fixture : public EDocFixture {
protected:
    void SetUp() override
    {
        // The base goes first, since the TRUNCATE below has to clear whatever it left in these
        // tables. Several INSERTs name no columns, so their values depend on the column order of
        // the table. The E'' string gets real CR and LF from PostgreSQL, because the C++ raw
        // string leaves the backslashes as they are.
        EDocFixture::SetUp();
        // The amounts agree with each other, so a change to one has to be carried to the rest.
        // Items: 89.85 - 0.85 = 89.00, 50.00 - 1.00 + 0.50 = 49.50 and 18.15, together 156.65.
        // Payments 97.65 + 59.00 give the same sum; the 10.00 row stays outside it. The cash row
        // is net of change: 97.65 + 5.00 = 102.65 tendered. The taxes follow too, such as 89.00 at
        // 18% = 16.02.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_pdv.cupom, korva_pdv.cupom_item, korva_pdv.cupom_recebimento, korva_pdv.tef_operacao,
         korva_pdv.forma_pagamento, korva_pdv.operadora_cartao, korva_pdv.modelo_documento_efd, korva_pdv.cidade,
         korva_pdv.empresa, korva_pdv.entidade, korva_pdv.cliente, korva_pdv.propriedade_rural,
         korva_pdv.natureza_operacao, korva_pdv.produto, korva_pdv.classificacao_fiscal, korva_pdv.parametros,
         korva_pdv.categoria_pedido, korva_pdv.nota_tecnica_vigencia CASCADE;
INSERT INTO korva_pdv.cidade VALUES (1, 'São Paulo', 'SP', '3550308'), (2, 'SÃO JOSÉ DO RIO PRETO', 'SP', '3549805'),
                                    (3, 'Exterior', 'EX', '9999999');
INSERT INTO korva_pdv.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco,
        numero, complemento, bairro, id_cidade, cep, telefone, regime_tributario, identificacao_ambiente_nfce)
    VALUES (1, 'Frigorífico Teste Ltda', 'Boi Bom', '99.888.777/0001-66',
    '111.222.333.444', 'Rua do Matadouro', '', 'Galpão 2', 'Mooca', 1, '03101-000', '(11) 3333-4444', 3, 1);
INSERT INTO korva_pdv.parametros (codigo_empresa, versao_xml_nfce, versao_xml, resp_tecnico_cnpj,
        resp_tecnico_contato, resp_tecnico_email, resp_tecnico_fone) VALUES (1, '4.00', '4.00', '12345678000199', 'Suporte Tarquel',
    'suporte@tarquel.com.br', '1140040000');
INSERT INTO korva_pdv.categoria_pedido VALUES (1, 'Venda balcão', '55666777000188', 'LOJA-77', 0),
                                              (2, 'Venda por aplicativo', '55666777000188', 'APP-9', 1);
INSERT INTO korva_pdv.modelo_documento_efd VALUES (1, '65'), (2, '55');
INSERT INTO korva_pdv.entidade VALUES
    (30, 'Maria da Silva', '12345678909', NULL, 'Av. Paulista', '1000', 'Ap 5', 'Bela Vista', 2, '01310-100', '(11) 98888-7777'),
    (31, 'Açougue Boi Gordo Ltda', '11222333000181', '123.456.789.110', 'Rua B', '', NULL, 'Centro', 1, '01001-000', NULL),
    (40, 'Rede Cartões S.A.', '01425787000104', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO korva_pdv.cliente VALUES (30, 30, 'F', 0, NULL), (31, 31, 'J', 1, '123456789');
INSERT INTO korva_pdv.natureza_operacao VALUES ('5102', 'Venda de mercadoria'), ('5405', 'Venda com ST');
INSERT INTO korva_pdv.classificacao_fiscal VALUES (1, '0201.30.00', NULL), (2, '4402.90.00', '01.014.00'), (3, '99', NULL);
INSERT INTO korva_pdv.produto VALUES (100, '1001', 'Picanha bovina', 'KG', 1), (101, '1002', 'Fraldinha', 'KG', 1),
                                     (102, '2001', 'Carvão vegetal 5kg', 'UN', 2);
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_categoria_pedido, chave_acesso, sequencial_pdv,
        id_modelo_documento_efd, tipo_nota, senha_chave_acesso, serie, numero_cupom, serie_nfe, numero_documento,
        data_emissao, tipo_emissao_nfce, sequencial_cliente, cpf, observacoes, valor_troco, email) VALUES
    (7001, 1, 1, '35240599888777000166650010000012341000012347', 1, 1, 'NFCE', '00001234', 1, 1234, 2, 88,
     TIMESTAMP '2024-05-10 09:45:30', 1, 30, '12345678909', E'Obrigado\r\n  pela   preferência', 5.00,
     'maria@exemplo.com.br');
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao,
        codigo_barra, quantidade, valor_unitario, valor_bruto, valor_desconto, valor_desconto_rateado, valor_acrescimo,
        valor_acrescimo_rateado, origem, icms_cst, icms_modalidade, icms_base, icms_aliquota, icms_valor,
        icms_aliquota_reducao, icms_st_base, icms_st_valor, valor_desoneracao_beneficio, codigo_beneficio_icms,
        ipi_cst, ipi_base, ipi_aliquota, ipi_valor, pis_cst, pis_base, pis_aliquota, pis_valor, cofins_cst,
        cofins_base, cofins_aliquota, cofins_valor, valor_tributos_aproximado, valor_total_tributos) VALUES
    (1, 7001, 10, 100, '5102', '7891234567895', 1.5, 59.90, 89.85, 0.85, 0, 0, 0, 0, '000', 3, 89.00, 18, 16.02,
     0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '01', 89.00, 1.65, 1.47, '01', 89.00, 7.60, 6.76, 25.30, 30.00),
    (2, 7001, 20, 101, '5102', NULL, 2, 25.00, 50.00, 0, 1.00, 0, 0.50, 9, '020', 3, 30.00, 18, 5.40,
     40, NULL, NULL, 3.60, 'SP000207', NULL, NULL, NULL, NULL, '06', NULL, NULL, NULL, '06', NULL, NULL, NULL, 0, 8.10),
    (3, 7001, 30, 102, '5405', '7890000000017', 1, 18.15, 18.15, 0, 0, 0, 0, 0, '060', NULL, NULL, NULL, NULL,
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '04', NULL, NULL, NULL, '04', NULL, NULL, NULL, 4.20, 4.20);
INSERT INTO korva_pdv.forma_pagamento VALUES (1, 'Dinheiro', '01', NULL), (2, 'Cartão de crédito', '03', NULL),
                                             (3, 'Vale do açougue', '99', 'Vale-compra'), (4, 'PIX', '17', NULL);
INSERT INTO korva_pdv.operadora_cartao VALUES (1, 'MASTERCARD CREDITO', 'REDE', 40), (2, 'VISA ELECTRON', 'CIELO', 40);
INSERT INTO korva_pdv.cupom_recebimento VALUES
    (1, 7001, 1, 97.65, 'M', NULL, NULL, NULL, NULL),
    (2, 7001, 2, 59.00, 'T', 1, 'REDE', 'MASTERCARD', '123456'),
    (3, 7001, 2, 10.00, 'T', 2, 'CIELO', 'VISA', '999999');
INSERT INTO korva_pdv.tef_operacao VALUES (1, 2, 'CRT'), (2, 3, 'CRT'), (3, 3, 'CNC');
)SQL"));
    }

    // The defaults match the two versions stored in the parametros row. Each call builds a new
    // object, so a test may change its copy and pass it to Texto.
    korva::edoc::ParametrosTX2NFCe Parametros(const QString& nfce = QStringLiteral("4.00"),
                                              const QString& nfe = QStringLiteral("4.00")) const
    {
        korva::edoc::ParametrosTX2NFCe p;
        p.versaoXmlNFCe = nfce;
        p.versaoXmlNFe = nfe;
        p.formaImpressao = QStringLiteral("E");
        p.impressora = QStringLiteral("EPSON TM-T20");
        return p;
    }

    // The callbacks capture this, so the generator must not outlive the fixture. They read rotulo_
    // and status_ when called, not when the generator is built. Both database arguments are the
    // same Data_Base().
    korva::edoc::GeradorTX2NFCe Gerador(const korva::edoc::ParametrosTX2NFCe& p)
    {
        korva::edoc::ContextoTX2NFCe c;
        c.parametros = p;
        c.rotuloAmbiente = [this] { return rotulo_; };
        c.ambienteStatusNFCe = [this] {
            ++perguntasStatus_;
            return status_;
        };
        // Red lines are kept with the prefix R:, so a plain string comparison checks the colour as
        // well as the text.
        c.log = [this](const QString& t, const QColor& cor) { log_ << (cor == QColor(Qt::red) ? "R:" : "") + t; };
        return korva::edoc::GeradorTX2NFCe(Data_Base(), Data_Base(), c);
    }

    // A null p means the default Parametros(). The values are copied into the generator's context,
    // and the coupon goes in with just its id and type set.
    QStringList Texto(double id, korva::edoc::TTipoEnvioNFCe tipo = korva::edoc::TTipoEnvioNFCe::teNFCE,
                      const korva::edoc::ParametrosTX2NFCe* p = nullptr)
    {
        auto gerador = Gerador(p ? *p : Parametros());
        korva::edoc::TNFCe cupom;
        cupom.id_NFCe = id;
        cupom.TipoEnvio = tipo;
        gerador.gerarTX2NFCe(cupom, nullptr);
        return cupom.NFCe;
    }

    // Note 2020.006 (version v) in force for company 1, model 65, production.
    void NotaEmVigor(const char* versao, const char* ambiente = "P")
    {
        // versao goes in without quotes, so it must be valid as an SQL number, whereas ambiente is
        // quoted here. The start of 2021-04-05 lies before the coupon's emission of 2024-05-10.
        Executa(QStringLiteral("INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES ('2020.006', %1, '65', '%2', 1, "
                               "TIMESTAMP '2021-04-05 00:00:00')")
                    .arg(QLatin1String(versao), QLatin1String(ambiente)));
    }

    // Keeps the order of the lines and ignores case. The prefix vBC also takes a line starting
    // with vBCST, so add the character that ends the name to get one field. An empty prefix gives
    // every line.
    static QStringList ComPrefixo(const QStringList& linhas, const QString& prefixo)
    {
        QStringList r;
        for (const QString& l : linhas)
            if (l.startsWith(prefixo, Qt::CaseInsensitive))
                r << l;
        return r;
    }

    // GoogleTest builds a new fixture object for each test, so these fields start from the values
    // here every time.
    QString rotulo_ = QStringLiteral("Produção");
    QString status_;
    int perguntasStatus_ = 0;
    QStringList log_;
};

}  // namespace teste_edoc
