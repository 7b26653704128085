-- Credits of today on account 26010 of company 1, so that "Identificação de
-- Créditos" opens (on today's date) with one credit in each situation:
-- pending (250.00), identified (180.00, by title CI-156010 of client 201)
-- and reversed (75.00).
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, valor,
                                          codigo_historico, documento, codigo_empresa, origem)
SELECT 156000 + n, 2601, korva.agora()::date, v, 8702, 'DEP-HOJE-' || n, 1, 'I'
  FROM (VALUES (1, 250.00), (2, 180.00), (3, 75.00)) AS c (n, v)
ON CONFLICT (sequencial_movimento_bancario) DO NOTHING;

INSERT INTO korva_fin.credito_indefinido (sequencial_credito_indefinido, tipo, tipo_criacao, sequencial_movimento_bancario,
                                          valor, codigo_tipo_baixa, origem, data_identificacao, usuario_estorno,
                                          data_estorno)
VALUES (156001, 'I', 'I', 156001, 250.00, 9331, 'M', NULL, NULL, NULL),
       (156002, 'I', 'I', 156002, 180.00, 9331, 'R', korva.agora(), NULL, NULL),
       (156003, 'I', 'I', 156003, 75.00, 9331, 'M', NULL, 'DEMO', korva.agora())
ON CONFLICT (sequencial_credito_indefinido) DO NOTHING;

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, numero_titulo,
                                      data_emissao, data_vencimento, valor, codigo_empresa_local)
VALUES (156010, 1, 201, 'CI-156010', korva.agora()::date - 10, korva.agora()::date + 5, 180.00, 1)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO korva_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber,
        sequencial_movimento_bancario, data, codigo_tipo_baixa, valor_bruto, acrescimo1, acrescimo2, desconto1,
        desconto2, valor_liquido)
VALUES (156010, 156010, 156002, korva.agora()::date, 9331, 180.00, 0, 0, 0, 0, 180.00)
ON CONFLICT (sequencial_recebimento_titulo) DO NOTHING;
INSERT INTO korva_fin.credito_identificado (id_credito_identificado, sequencial_credito_indefinido, id_recebimento_titulo)
VALUES (156010, 156002, 156010)
ON CONFLICT (id_credito_identificado) DO NOTHING;
