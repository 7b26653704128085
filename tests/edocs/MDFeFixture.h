/*
 * Rebuilds a known set of manifest rows in the database, turns a chosen manifest into its
 * generated text lines, and cuts single blocks out of those lines. SetUp loads the base data first
 * and the manifests on top. A test may then add technical note dates with Vigencia, which has to
 * happen after SetUp, since SetUp truncates that table, and before the Texto call meant to see
 * them. Texto runs the generator on one manifest id and returns its lines, and Bloco picks a
 * section from such a list by its opening and closing lines.
 */
#pragma once

#include "tests/edocs/EDocFixture.h"

#include "src/edocs/GeradorTX2MDFe.h"

#include <QStringList>

namespace teste_edoc {

// Manifests of company 1 (São Paulo, 3550308) over EDocFixture's rows.
// 701: closed and typed, carries everything: documents of the four models
// unloaded in Campinas (3509502) and one NF-e in FS-DA (invoice 505) in
// Curitiba (4106902), two seals, a traction vehicle of another owner and two
// trailers (vehicle 4 without a code), a toll voucher, a CIOT, a contracting
// party (hidden by the CIOT), two insurances (one with two registration
// numbers, one with blank ones), a PIX payment with components and a bank
// payment in two instalments. 702: owner flag 0 with owner data stored, a
// contracting party and nothing else. 703: no key yet.
class MDFeFixture : public EDocFixture {
protected:
    // The 44 digits agree with the row that stores them: 2412 for the December 2024 issue date, 58
    // the model, 001 the series and 000000701 the manifest number. Change the row's date, series
    // or number and the key has to follow. SetUp splices the constant into its INSERT, so a test
    // comparing against it reads the same text the database holds.
    static constexpr const char* kChave701 = "35241299888777000166580010000007011000007010";
    static constexpr const char* kChave702 = "35241299888777000166580010000007021000007020";

    // Rows are inserted with fixed ids such as 701 to 703, which works because the TRUNCATE first
    // clears the manifest tables of whatever was there. Tests can therefore alter or delete these
    // rows freely, as the next SetUp puts them back.
    void SetUp() override
    {
        // Has to run first: the script below only updates the row of company 1 in empresa and
        // parametros and does not insert it. An UPDATE that finds no row succeeds silently, so
        // with the order reversed the issuer's data would be absent without any error here.
        // Document 2 likewise points at invoice 502, which this script does not create.
        EDocFixture::SetUp();
        // Several rows differ on purpose-made points that tests can lean on. The percurso rows and
        // the instalments of payment 2 are inserted out of id order, so insertion order and id
        // order disagree. City 10 is a loading place twice. Document 4 names CT-e 801 but holds no
        // key, while document 5 holds a key but names no CT-e. Tax numbers appear both punctuated
        // and bare. Instalment 3 belongs to payment 1, the PIX one. Tidying any of these removes
        // the case it provides.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.mdfe, korva_fis.mdfe_documento, korva_fis.mdfe_local_carregamento, korva_fis.mdfe_uf_percurso,
         korva_fis.mdfe_lacre, korva_fis.mdfe_motorista, korva_fis.mdfe_veiculo, korva_fis.mdfe_vale_pedagio,
         korva_fis.mdfe_ciot, korva_fis.mdfe_contratante, korva_fis.mdfe_seguro, korva_fis.mdfe_seguro_averbacao,
         korva_fis.mdfe_pagamento_frete, korva_fis.mdfe_componentes_pag_frete, korva_fis.mdfe_pagamento_prazo,
         korva_fin.cidade, korva_fis.cte, korva_ven.entidade, korva_nfe.item_nota, korva_pdv.nota_tecnica_vigencia,
         korva_fis.classificacao_fiscal CASCADE;
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
    (10, 'São Paulo', 'SP', '3550308'), (11, 'Campinas', 'SP', '3509502'), (12, 'Curitiba', 'PR', '4106902');
UPDATE korva_fis.empresa SET nome_fantasia = 'Frigoteste', inscricao_estadual = '111.222.333.444',
       endereco = 'Rua do Gado', numero = '100', complemento = 'Galpão 2', bairro = 'Centro', cep = '01001-000',
       fone = '(11) 3333-4444', email = 'fiscal@frigoteste.com.br'
 WHERE codigo_empresa = 1;
UPDATE korva_nfe.parametros SET cnpj_resp_tecnico = '11.111.111/0001-91', contato_resp_tecnico = 'Suporte',
       email_resp_tecnico = 'suporte@sistema.com.br', fone_resp_tecnico = '(11) 4000-0000',
       id_csrt_resp_tecnico = 1, envia_hash_resp_tecnico = 1
 WHERE codigo_empresa = 1;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (1, '0201.30.00');
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf) VALUES
    (30, 'J', '22.333.444/0001-55', 'Transportes Rápidos', 'SP'),
    (31, 'F', '123.456.789-09', 'José Carreteiro', 'SP'),
    (40, 'J', '11222333000181', 'Mercado Curitiba', 'PR');
INSERT INTO korva_fis.cte (id_cte, chave_acesso) VALUES (801, '35241211222333000181570010000008011000008010');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, chave_acesso, valor_total,
                                   id_entidade_destino) VALUES
    (505, 0, 'A', 5, 1, '1', 1005, '1', DATE '2024-05-09', '35240599888777000166550010000010055000010050', 1234.56, 40);
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, valor_icms) VALUES (1, 505, 1, 10);
INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento, situacao_mdfe, situacao_fechamento,
       numero_mdfe, serie, chave_acesso, chave_acesso_digito, data_emissao, forma_emissao, tipo_ambiente,
       tipo_emitente, tipo_transportador, modalidade_transporte, processo_emissao, processo_emissao_versao,
       uf_carregamento_inicial, uf_descarregamento_final, total_valor_mercadoria_transp,
       total_unidade_medida_carga, total_peso_bruto_carga, informacao_fisco, informacao_complementar, tipo_carga,
       produto_predominante, cean, id_classificacao_fiscal, cep_inicial, cep_final, arquivo_tx2) VALUES
    (701, 1, NULL, 'D', 'F', 701, 1, ')SQL") + QLatin1String(kChave701) + QStringLiteral(R"SQL(', 0,
     TIMESTAMP '2024-12-10 08:30:00', 1, 2, 1, 'ETC', 1, 0, '3.00.01', 'SP', 'PR', 45678.9, '01', 12345.678,
     NULL, 'Carga resfriada', 5, 'Carne bovina', 'SEM GTIN', 1, '01001-000', '80010-000', 'anterior'),
    (702, 1, '58', 'D', 'F', 702, 1, ')SQL") + QLatin1String(kChave702) + QStringLiteral(R"SQL(', 0,
     TIMESTAMP '2024-12-10 09:00:00', 1, 2, 2, NULL, 1, 0, '3.00.01', 'SP', 'SP', 100, '01', 10, NULL, NULL, 5,
     'Miúdos', NULL, NULL, NULL, NULL, NULL),
    (703, 1, '58', 'D', 'F', 703, 1, NULL, NULL, TIMESTAMP '2024-12-10 09:00:00', 1, 2, 1, NULL, 1, 0, '3.00.01',
     'SP', 'SP', 1, '01', 1, NULL, NULL, 5, 'Miúdos', NULL, NULL, NULL, NULL, NULL);
INSERT INTO korva_fis.mdfe_local_carregamento VALUES (1, 701, 10), (2, 701, 10), (3, 701, 11);
INSERT INTO korva_fis.mdfe_uf_percurso VALUES (2, 701, 'SP'), (1, 701, 'MG'), (3, 701, 'PR');
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, id_cte,
       id_nota_fiscal, chave_acesso, numero_documento, serie, data_emissao, valor, cnpj, pin_suframa) VALUES
    (1, 701, 4, 11, NULL, NULL, NULL, 55, '1', DATE '2024-12-01', 300.5, '33.444.555/0001-66', '123456789'),
    (2, 701, 3, 11, NULL, 502, '35999999999999999999999999999999999999999999', NULL, NULL, NULL, NULL, NULL, NULL),
    (3, 701, 2, 11, NULL, NULL, NULL, 77, '2', DATE '2024-12-02', 1500, NULL, NULL),
    (4, 701, 1, 11, 801, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (5, 701, 1, 11, NULL, NULL, '41241211222333000181570010000009991000009990', NULL, NULL, NULL, NULL, NULL, NULL),
    (6, 701, 3, 12, NULL, 505, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO korva_fis.mdfe_lacre VALUES (1, 701, 'L-001'), (2, 701, 'L-002');
INSERT INTO korva_fis.mdfe_motorista VALUES (1, 701, 'José Carreteiro', '12345678909');
INSERT INTO korva_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, sequencia, codigo, placa, tara, capacidade_kg,
       capacidade_m3, rntrc, outro_proprietario, proprietario_tipo, proprietario_cpf_cnpj, proprietario_rntrc,
       proprietario_nome, proprietario_ie, proprietario_uf, tipo_rodado, tipo_carroceria, uf) VALUES
    (1, 701, 1, 'CAV1', 'ABC1D23', 9000, 30000, 90, '1234', 1, 'J', '22333444000155', '5678', 'Transportes Rápidos',
     'ISENTO', 'SP', '03', '02', 'SP'),
    (2, 701, 2, 'REB1', 'DEF4G56', 7000, 25000, 80, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '02', 'SP'),
    (3, 701, 3, 'REB2', 'HIJ7K89', 6000, 20000, 70, NULL, 1, 'F', '12345678909', '999', 'José Carreteiro', NULL,
     'SP', NULL, '02', 'SP'),
    (4, 701, 4, NULL, 'ZZZ0Z00', 1, 1, 1, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (5, 702, 1, 'CAV2', 'XYZ9W87', 8000, 20000, 60, '4321', 0, 'J', '22333444000155', '5678', 'Transportes Rápidos',
     'ISENTO', 'SP', '03', '02', 'SP');
INSERT INTO korva_fis.mdfe_vale_pedagio VALUES (1, 701, '01.234.567/0001-89', '99888777000166', 'VP123', 250.4, '01', 7),
                                                (2, 701, '01234567000189', '99888777000166', 'VP124', 10, '01', 4);
INSERT INTO korva_fis.mdfe_ciot VALUES (1, 701, '12345', '99888777000166'), (2, 701, NULL, '99888777000166');
INSERT INTO korva_fis.mdfe_contratante VALUES (1, 701, NULL, '11222333000181', 'Contratante Um', NULL, 'C-9', 5000),
                                               (2, 702, '12345678909', NULL, 'Contratante Dois', NULL, 'C-10', 1234.5);
INSERT INTO korva_fis.mdfe_seguro VALUES (1, 701, 4, '99888777000166', 'Seguradora Boa', '44555666000177', 'AP-1'),
                                          (2, 701, 5, NULL, 'Seguradora Dois', '44555666000177', 'AP-2');
INSERT INTO korva_fis.mdfe_seguro_averbacao VALUES (1, 1, 'AV-1'), (2, 1, 'AV-2'), (3, 2, '  '), (4, 2, NULL);
INSERT INTO korva_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_entidade, valor_contrato,
       transporte_alto_desempenho, tipo_pagamento, chave_pix, codigo_banco, agencia, agencia_digito, cnpj_ipef,
       valor_adiantamento, permite_antecipar_adiantamento, antecipacao_parcela) VALUES
    (1, 701, 30, 3000, 1, 0, 'pix@transportes.com.br', 1, '1234', '5', NULL, NULL, 0, NULL),
    (2, 701, 31, NULL, 0, 1, NULL, 341, '0001', NULL, '33444555000166', 500, 1, NULL);
INSERT INTO korva_fis.mdfe_componentes_pag_frete VALUES (1, 1, 1, 250.4, 'Vale pedágio da viagem'),
                                                         (2, 1, 77, 1, 'Tipo que o layout não conhece');
INSERT INTO korva_fis.mdfe_pagamento_prazo VALUES (2, 2, DATE '2025-01-20', 1500), (1, 2, DATE '2025-01-10', 1500),
                                                   (3, 1, DATE '2025-01-05', 1);
)SQL"));
    }

    // Puts a technical note's version in force (or not) from a date.
    void Vigencia(const QString& nota, double versao, const QString& desde, const QString& ambiente = QStringLiteral("P"))
    {
        // The last arg call fills two markers at once, the lowest ones left, so desde goes to %3
        // and ambiente to %4 although %4 stands earlier in the text. Vigencia("NT1", 1.2,
        // "2024-01-01") yields the values 'NT1', 1.2, '58', 'P' and TIMESTAMP '2024-01-01'. The
        // model is fixed at 58.
        Executa(QStringLiteral("INSERT INTO korva_pdv.nota_tecnica_vigencia (codigo_tecnico, versao, modelo_documento, "
                               "ambiente, data_vigencia) VALUES ('%1', %2, '58', '%4', TIMESTAMP '%3')")
                    .arg(nota)
                    .arg(versao)
                    .arg(desde, ambiente));
    }

    // Each call builds its own generator and record, so nothing held in those objects passes from
    // one call to the next; only database changes do. The default ambiente is the same "P" that
    // Vigencia stores, so a test that uses another environment must give it to both for them to
    // agree.
    QStringList Texto(int idMdfe, qint64 lote = 1, const QString& csrt = QString(),
                      const QString& ambiente = QStringLiteral("P"))
    {
        // The braces take the environment first and the csrt second, the reverse of this method's
        // own parameters. Both are strings, so swapping them would still compile.
        korva::edoc::GeradorTX2MDFe gerador(Data_Base(), {ambiente, csrt});
        korva::edoc::TMDFe m;
        // The id is the only input set on the record; the generator receives the same object and
        // leaves the lines in it.
        m.id_mdfe = idMdfe;
        gerador.gerarTX2MDFe(m, lote);
        return m.MDFe;
    }
};

// The lines from the one equal to Inicio up to the next equal to Fim
// (both included); empty when Inicio is absent.
inline QStringList Bloco(const QStringList& linhas, const QString& inicio, const QString& fim, int ocorrencia = 0)
{
    int de = -1;
    // The counter advances only on lines equal to inicio, because && skips its right side
    // otherwise, so ocorrencia counts from zero. With lines A, x, Z, A, y, Z and ocorrencia 1, the
    // A at index 0 compares 0 with 1 and fails, the A at index 3 compares 1 with 1 and sets de to
    // 3.
    for (int i = 0, achadas = 0; i < linhas.size(); ++i)
        if (linhas[i] == inicio && achadas++ == ocorrencia) {
            de = i;
            break;
        }
    // Also reached when inicio occurs, but not often enough for ocorrencia. Going on with -1 would
    // make indexOf count from the end of the list.
    if (de < 0)
        return {};
    // The search includes the opening line itself, so equal inicio and fim give a block of one
    // line. It stops at the first fim, even one that closes a nested block.
    const int ate = linhas.indexOf(fim, de);
    // A block that is never closed runs to the end of the list, since a length of -1 means the
    // rest. In the example above ate is 5, and 5 - 3 + 1 takes the three lines A, y, Z.
    return linhas.mid(de, ate < 0 ? -1 : ate - de + 1);
}

}  // namespace teste_edoc
