-- Points of sale of the demo company and coupons in each situation the
-- resolve and resend meet: typed, in processing, authorised and ignored.
-- Rows another demo file already made are kept.
INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_motivos_contingencia)
VALUES (1, 'Queda da SEFAZ;Sem internet;Manager eDoc parado;')
ON CONFLICT (codigo_empresa) DO UPDATE
   SET edoc_motivos_contingencia = coalesce(korva_pdv.parametros.edoc_motivos_contingencia,
                                            EXCLUDED.edoc_motivos_contingencia);

INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao) VALUES
    (1, 1, 'Caixa 1 - Loja da fábrica', 1, 'ONLINE', '1'),
    (2, 1, 'Caixa 2 - Loja da fábrica', 1, 'ONLINE', '1')
ON CONFLICT (sequencial_pdv) DO NOTHING;

INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, chave_acesso, situacao,
                             situacao_cupom_ignorado, resolver_contingencia_offline, numero_protocolo,
                             data_autorizacao) VALUES
    (118001, 1, 1, 501, '51240511222333000181650010000005011000005012', 'D', 'N', 0, NULL, NULL),
    (118002, 1, 1, 502, '51240511222333000181650010000005021900005020', 'P', 'N', 1, NULL, NULL),
    (118003, 1, 2, 503, '51240511222333000181650010000005031000005034', 'A', 'N', 0, '151240000000503',
     TIMESTAMP '2024-05-10 09:12:00'),
    (118004, 1, 2, 504, '51240511222333000181650010000005041000005046', 'I', 'N', 0, NULL, NULL)
ON CONFLICT (id_cupom) DO NOTHING;
