-- Cost distribution of the demo titles payable: commitments for the classic
-- chart (per company and cost object) and for the unified chart (ledger
-- accounts with their cost objects), the supervisor's cost objects, an
-- accounting history, and the open demo titles already distributed.
UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE codigo_especie = 'DUP';

INSERT INTO korva_ger.grupo_empenho VALUES (1, 'Despesas', 'D'), (2, 'Não Operacionais', 'I')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) VALUES
    ('3101', 'Fretes sobre compras', 1, 1, 1), ('3102', 'Embalagens', 1, 1, 1), ('4101', 'Multas', 1, 1, 2)
ON CONFLICT (codigo_empenho) DO NOTHING;
INSERT INTO korva_ger.objeto_custo VALUES (10, 'Abate', 1), (20, 'Desossa', 1), (30, 'Expedição', 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.objeto_custo_funcionario
    SELECT 9001, o FROM unnest(ARRAY[10, 20, 30]) AS o
     WHERE NOT EXISTS (SELECT 1 FROM korva_ger.objeto_custo_funcionario WHERE codigo_funcionario = 9001);
INSERT INTO korva_ger.empenho_conta
    SELECT 1, e, o FROM unnest(ARRAY['3101', '3102', '4101']) AS e CROSS JOIN unnest(ARRAY[10, 20, 30]) AS o
     WHERE NOT EXISTS (SELECT 1 FROM korva_ger.empenho_conta WHERE codigo_empresa = 1);

-- The unified chart: the commitment codes are ledger accounts.
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
VALUES (93101, 1, '3101', 'Fretes sobre compras', 1), (93102, 1, '3102', 'Embalagens', 1),
       (94101, 1, '4101', 'Multas', 0)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.conta_contabil_objeto_custo
    SELECT * FROM (VALUES (93101, 10), (93101, 20), (93102, 30)) AS v (conta, objeto)
     WHERE NOT EXISTS (SELECT 1 FROM korva_fis.conta_contabil_objeto_custo WHERE codigo_conta_contabil = 93101);

INSERT INTO korva_fis.historico VALUES (1, 100, 'Pagamento de fornecedor') ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.custo_titulo_pagar
    (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, observacao)
SELECT nextval('korva_fin.sq_custo_titulo_pagar'), v.titulo, v.empenho, v.objeto, v.valor, v.obs
  FROM (VALUES (6001, 3102, 10, 2800.00, 'Ração do abate'), (6001, 3102, 20, 2000.00, NULL),
               (6002, 3101, 10, 12500.00, NULL), (6004, 3101, 30, 7650.00, NULL)) AS v (titulo, empenho, objeto, valor, obs)
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = v.titulo);
