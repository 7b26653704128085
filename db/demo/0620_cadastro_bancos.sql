-- The bank registry: bank 748 with electronic payment and a homologated
-- boleto account (so its code, name and correspondent flag are locked),
-- the financial products it offers, credit and debit bank histories with a
-- statement mapping, and its default bar-code layout with fields.

-- The demo keys stay below the numbers the sequences hand out.
SELECT setval('korva_fin.sq_tipo_codbar', greatest(8800, nextval('korva_fin.sq_tipo_codbar')));
SELECT setval('korva_fin.sq_config_boleto', greatest(8800, nextval('korva_fin.sq_config_boleto')));
SELECT setval('korva_fin.sq_histor_conciliacao_extrato', greatest(8800, nextval('korva_fin.sq_histor_conciliacao_extrato')));
SELECT setval('korva_fin.sq_banco_produto_financeiro', greatest(8800, nextval('korva_fin.sq_banco_produto_financeiro')));

INSERT INTO korva_fin.banco (codigo_banco, nome, home_page, leiaute_pagfor, remessa_pagamento_eletronico,
                             retorno_pagamento_eletronico, codigo_ispb, numero_inicial_remessa_pagfor,
                             quantidade_cheques, quantidade_linhas, largura, linha_valor, coluna_valor,
                             linha_extenso1, coluna_extenso1, linha_nominal, coluna_nominal, linha_data, coluna_data,
                             linha_ano, coluna_ano)
VALUES (748, 'Banco Cooperativo Sicredi', 'www.sicredi.com.br', 'CNAB 240', 'sicredi', 'sicredi', '01181521', '1',
        1, 22, 80, 2, 60, 4, 12, 7, 8, 9, 40, 9, 62)
ON CONFLICT (codigo_banco) DO NOTHING;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
VALUES (8700, 748, '0718', '1')
ON CONFLICT (sequencial_agencia) DO NOTHING;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome)
VALUES (8700, 8700, 1, '87001', '5', 'Sicredi - cobrança')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, versao_patch, homologado)
SELECT 1, 8700, '1.0', 1
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.homologacao_boleto WHERE sequencial_conta_corrente = 8700);

INSERT INTO korva_fin.produto_financeiro (id_produto_financeiro, descricao)
VALUES (8701, 'CDB Pós-fixado'), (8702, 'Capital de Giro'), (8703, 'Conta Garantida')
ON CONFLICT (id_produto_financeiro) DO NOTHING;
INSERT INTO korva_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco)
VALUES (8701, 8701, 748), (8702, 8702, 748)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo)
VALUES (8701, 'Entrada bancária', 'C'), (8702, 'Saída bancária', 'D')
ON CONFLICT (codigo_especie_movimento) DO NOTHING;
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento)
VALUES (8701, 'DEPOSITO EM DINHEIRO', 8701), (8702, 'TED RECEBIDA', 8701),
       (8703, 'TARIFA BANCARIA', 8702), (8704, 'PAGAMENTO DE TITULO', 8702)
ON CONFLICT (codigo_historico_bancario) DO NOTHING;
INSERT INTO korva_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco,
                                                    historico_correspondente, forma_busca_hist_bancario,
                                                    codigo_historico_bancario, codigo_historico_bancario_deb,
                                                    atualiza_extrato)
VALUES (8701, 748, 'DEP DINHEIRO', 0, 8701, NULL, 1),
       (8702, 748, 'TARIFA', 1, NULL, 8703, 1)
ON CONFLICT (id_histor_conciliacao_extrato) DO NOTHING;

INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
VALUES (8701, 748, 'Sicredi - cooperativa e nosso número', 1)
ON CONFLICT (id_tipo_codbar) DO NOTHING;
INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, nome_campo,
                                     descricao, posicao, tamanho, tipo)
VALUES (8701, 8701, 748, 1, 'MOEDA', 'Moeda', 4, 1, 0),
       (8702, 8701, 748, 2, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1, 0),
       (8703, 8701, 748, 3, 'FATOR_VENCIMENTO', 'Fator de vencimento', 6, 4, 0),
       (8704, 8701, 748, 4, 'VALOR_DOCUMENTO', 'Valor', 10, 10, 0),
       (8705, 8701, 748, 5, 'NOSSO_NUMERO', 'Nosso número', 22, 9, 0),
       (8706, 8701, 748, 1, 'VALOR_DOCUMENTO', 'Valor', 38, 10, 1)
ON CONFLICT (sequencial_config_boleto) DO NOTHING;
