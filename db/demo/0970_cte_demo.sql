-- The CT-e and trip pages: the company's own closed CT-e in typing (D), in
-- processing (P), authorised (A) and cancelled (C) — normal, a complement and
-- one of a manual category (listed unmarked) — and an open one the pages
-- never list. The host's "Gerenciador e-Doc: CTe" opens them by id
-- (97001-97007; 97008 has freight letters, 97009 travels on trip 97001).
INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema, documento_manual) VALUES
    (9701, 'Frete de carne resfriada', 0, 0),
    (9702, 'Conhecimento digitado à mão', 0, 1)
ON CONFLICT (id_categoria_cte) DO NOTHING;

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf) VALUES
    (9701, 1, 9701, 'J', '33444555000190', 'Supermercados Araguaia Ltda', 'MT'),
    (9702, 1, 9702, 'J', '66777888000155', 'Transportes Chapada Ltda', 'MT')
ON CONFLICT (id_entidade) DO NOTHING;

-- Keys: state 51, year and month, the company's CNPJ, model 57, series 1, the
-- number, form 1, a code and a check digit of 0 (demo keys, never sent).
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, valor_prestacao_servico_total,
                           valor_total_carga, chave_acesso, situacao, codigo_empresa, remetente_id_entidade,
                           destinatario_id_entidade, tomador_id_entidade, tomador_papel, id_categoria_cte, tipo_cte,
                           forma_emissao, fechado, numero_protocolo, data_autorizacao, cst_icms, base_icms,
                           aliquota_icms, valor_icms)
SELECT v.id, v.numero, 1, 'CTe', korva.agora()::date - v.dias, v.valor, v.carga,
       CASE WHEN v.situacao IN ('A', 'C', 'P')
            THEN '51' || to_char(korva.agora() - make_interval(days => v.dias), 'YYMM') || '11222333000181' || '57001'
                 || lpad(v.numero::text, 9, '0') || '1' || lpad(v.id::text, 8, '0') || '0' END,
       v.situacao, 1, 9701, 9701, 9701, 0, v.categoria, v.tipo, 1, v.fechado,
       CASE WHEN v.situacao IN ('A', 'C') THEN '15126' || lpad(v.id::text, 10, '0') END,
       CASE WHEN v.situacao IN ('A', 'C') THEN korva.agora() - make_interval(days => v.dias) END,
       '00', v.valor, 12.00, round(v.valor * 0.12, 2)
  FROM (VALUES (97001, 501, 'D', 0, 9701, 1, 0, 4850.00, 182400.00),
               (97002, 502, 'P', 0, 9701, 1, 0, 3920.00, 143700.00),
               (97003, 503, 'A', 0, 9701, 1, 3, 5100.00, 201100.00),
               (97004, 504, 'C', 0, 9701, 1, 6, 2750.00, 64200.00),
               (97005, 505, 'A', 1, 9701, 1, 2, 380.00, 0.00),
               (97006, 506, 'P', 0, 9702, 1, 1, 1200.00, 30000.00),
               (97007, 507, 'D', 0, 9701, 0, 0, 990.00, 15000.00),
               (97008, 508, 'A', 0, 9701, 1, 1, 6300.00, 175900.00),
               (97009, 509, 'D', 0, 9701, 1, 0, 2100.00, 52300.00))
       AS v (id, numero, situacao, tipo, categoria, fechado, dias, valor, carga)
 WHERE EXISTS (SELECT 1 FROM korva_fis.empresa WHERE codigo_empresa = 1)
ON CONFLICT (id_cte) DO NOTHING;
