-- The write-off dialog of payments: a real and a dollar account of bank 1
-- agency 0773 for company 1, a debit and a statement-only species with a
-- history each (the debit one asks for a due date), and a dollar title of
-- Churrascaria Fogo Alto under a closed exchange contract (its receivables
-- of the same entity come from the offset rows: paying it offers the offset).
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil') ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome)
VALUES (7730, 1, '0773', 'Agência Centro') ON CONFLICT (sequencial_agencia) DO NOTHING;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                                      digito_conta, nome, ativa, codigo_indice)
VALUES (7731, 7730, 1, '77310', '1', 'Movimento em reais', 'S', 1),
       (7732, 7730, 1, '77320', '2', 'Movimento em dólares', 'S', 2)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo, solicita_vencimento)
VALUES (7731, 'Débito em conta', 'D', 1), (7732, 'Demonstrativo', 'M', 0)
ON CONFLICT (codigo_especie_movimento) DO NOTHING;
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie, gera_credito_indefinido)
VALUES (7731, 'PAGAMENTO A FORNECEDOR', 7731, 1, 0), (7732, 'COMPENSACAO DE ADIANTAMENTO', 7732, 0, 0)
ON CONFLICT (codigo_historico_bancario) DO NOTHING;

INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, current_date - 1, 5.0000)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, codigo_empresa,
                                    codigo_empresa_local, sequencial_especie_titulo, codigo_indice, valor, data_emissao,
                                    data_vencimento, data_vencimento_original, origem, situacao_aprovacao,
                                    valor_fechamento_cambio, data_fechamento_cambio)
VALUES (7733, 'FA-7733', 7571, 1, 1, 1, 2, 1000.00, current_date - 20, current_date + 10, current_date + 10, 'D', 'A',
        5.2500, current_date - 5)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;
UPDATE korva_fin.parametros SET utiliza_compensacao_financeira = 1 WHERE codigo_empresa = 1;
