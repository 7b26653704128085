-- Cargo manifests (MDF-e) of the demo company in every situation: 11851
-- typed and complete (documents of the four models over two unloading
-- municipalities, seals, a traction vehicle of another owner and two
-- trailers, toll vouchers, a CIOT, insurance with its registration numbers,
-- a PIX payment and a bank payment in instalments), 11852 in processing,
-- 11853 authorised, 11854 closed, 11855 cancelled in contingency, and 11856
-- whose load is not closed yet (never listed).

INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
    (11851, 'Cuiabá', 'MT', '5103403'),
    (11852, 'Rondonópolis', 'MT', '5107602'),
    (11853, 'Campo Grande', 'MS', '5002704'),
    (11854, 'Goiânia', 'GO', '5208707')
ON CONFLICT (id_cidade) DO NOTHING;
UPDATE korva_fin.cidade SET codigo_municipio_ibge = '5103403'
 WHERE descricao = 'Cuiabá' AND uf = 'MT' AND codigo_municipio_ibge IS NULL;

UPDATE korva_fis.empresa
   SET complemento = coalesce(complemento, 'Galpão 1'), email = coalesce(email, 'fiscal@serraazul.com.br'),
       bairro = coalesce(bairro, 'Distrito Industrial')
 WHERE codigo_empresa = 1;
UPDATE korva_nfe.parametros
   SET cnpj_resp_tecnico = coalesce(cnpj_resp_tecnico, '11222333000181'),
       contato_resp_tecnico = coalesce(contato_resp_tecnico, 'Suporte Fiscal'),
       email_resp_tecnico = coalesce(email_resp_tecnico, 'suporte@serraazul.com.br'),
       fone_resp_tecnico = coalesce(fone_resp_tecnico, '6533334444')
 WHERE codigo_empresa = 1;

INSERT INTO korva_pdv.nota_tecnica_vigencia (codigo_tecnico, versao, modelo_documento, ambiente, data_vigencia)
SELECT n.codigo, n.versao, '58', a.ambiente, TIMESTAMP '2022-06-01 00:00:00'
  FROM (VALUES ('2021.001', 1.01), ('2021.002', 1.02), ('2022.001', 1.00)) AS n (codigo, versao),
       (VALUES ('P'), ('H')) AS a (ambiente)
 WHERE NOT EXISTS (SELECT 1 FROM korva_pdv.nota_tecnica_vigencia v
                    WHERE v.codigo_tecnico = n.codigo AND v.modelo_documento = '58' AND v.ambiente = a.ambiente);

INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento, situacao_mdfe, situacao_fechamento,
       numero_mdfe, serie, chave_acesso, chave_acesso_digito, data_emissao, forma_emissao, tipo_ambiente,
       tipo_emitente, tipo_transportador, modalidade_transporte, processo_emissao, processo_emissao_versao,
       uf_carregamento_inicial, uf_descarregamento_final, total_valor_mercadoria_transp, total_unidade_medida_carga,
       total_peso_bruto_carga, informacao_complementar, tipo_carga, produto_predominante, cean,
       cep_inicial, cep_final)
SELECT v.id, 1, '58', v.situacao, v.fechamento, v.numero, 1,
       '51' || to_char(korva.agora(), 'YYMM') || '11222333000181580010000' || lpad(v.numero::text, 5, '0')
           || v.forma || lpad(v.id::text, 8, '0') || v.dv,
       v.dv, korva.agora() - v.dias * interval '1 day', v.forma, 2, 1, 'ETC', 1, 0, '3.00',
       'MT', v.uf_fim, v.valor, '01', v.peso, 'Carga resfriada a 0 °C', 5, 'Carne bovina resfriada', 'SEM GTIN',
       '78000-123', v.cep_fim
  FROM (VALUES (11851, 'D', 'F', 1851, 1, 0, 3, 'GO', 185400.00, 18250.5, '74000-000'),
               (11852, 'P', 'F', 1852, 1, 1, 2, 'MS', 92000.00, 9000.0, '79000-000'),
               (11853, 'A', 'F', 1853, 1, 5, 4, 'MT', 64000.00, 6100.25, '78700-000'),
               (11854, 'E', 'F', 1854, 1, 9, 6, 'GO', 120500.00, 12000.0, '74000-000'),
               (11855, 'C', 'F', 1855, 2, 12, 1, 'MT', 33000.00, 3000.0, '78700-000'),
               (11856, 'D', 'A', 1856, 1, 0, 7, 'MS', 15000.00, 1500.0, '79000-000'))
       AS v (id, situacao, fechamento, numero, forma, dias, dv, uf_fim, valor, peso, cep_fim)
ON CONFLICT (id_mdfe) DO NOTHING;

INSERT INTO korva_fis.mdfe_local_carregamento VALUES
    (11851, 11851, 11851), (11852, 11852, 11851), (11853, 11853, 11852), (11854, 11854, 11851),
    (11855, 11855, 11851), (11856, 11856, 11852)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_uf_percurso VALUES (11851, 11851, 'MT'), (11852, 11851, 'GO'), (11853, 11852, 'MS'),
                                               (11854, 11854, 'GO')
ON CONFLICT DO NOTHING;

-- 11851 unloads CT-e, CT, NF-e and NF in Goiânia and an NF-e in Campo Grande.
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, id_cte,
       id_nota_fiscal, chave_acesso, numero_documento, serie, data_emissao, valor, cnpj, pin_suframa) VALUES
    (11851, 11851, 1, 11854, 7201, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (11852, 11851, 2, 11854, NULL, NULL, NULL, 4410, '1', DATE '2026-02-20', 18500.00, NULL, NULL),
    (11853, 11851, 3, 11854, NULL, 8803, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (11854, 11851, 4, 11854, NULL, NULL, NULL, 982, '2', DATE '2026-02-19', 7400.00, '55666777000136', NULL),
    (11855, 11851, 3, 11853, NULL, 8806, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (11856, 11852, 3, 11853, NULL, 8804, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (11857, 11853, 3, 11852, NULL, 8803, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (11858, 11854, 1, 11854, 7201, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (11859, 11855, 3, 11852, NULL, 8806, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (11860, 11856, 3, 11853, NULL, 8806, NULL, NULL, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.mdfe_lacre VALUES (11851, 11851, 'SA-000981'), (11852, 11851, 'SA-000982')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_motorista
SELECT 11850 + g, 11850 + g, 'João Batista Moreira', '52998224725' FROM generate_series(1, 6) g
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, sequencia, codigo, placa, tara, capacidade_kg,
       capacidade_m3, rntrc, outro_proprietario, proprietario_tipo, proprietario_cpf_cnpj, proprietario_rntrc,
       proprietario_nome, proprietario_ie, proprietario_uf, tipo_rodado, tipo_carroceria, uf)
SELECT 11850 + g, 11850 + g, 1, 'CAV' || g, 'QBA1E' || lpad(g::text, 2, '0'), 9500, 32000, 95, '45678901',
       CASE WHEN g = 1 THEN 1 ELSE 0 END, 'J', '33444555000166', '12345678', 'Transportes Pantanal Ltda', 'ISENTO',
       'MT', '03', '02', 'MT'
  FROM generate_series(1, 6) g
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, sequencia, codigo, placa, tara, capacidade_kg,
       capacidade_m3, tipo_carroceria, uf) VALUES
    (11861, 11851, 2, 'REB1', 'QBB2F31', 7200, 28000, 85, '02', 'MT'),
    (11862, 11851, 3, 'REB2', 'QBB2F32', 7100, 28000, 85, '02', 'MT')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_vale_pedagio VALUES
    (11851, 11851, '04088208000165', '11222333000181', '2026000981', 412.80, '01', 7)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_ciot VALUES (11851, 11851, '987654321012', '11222333000181') ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_contratante VALUES
    (11851, 11851, NULL, '55666777000136', 'Distribuidora Goiana de Carnes', NULL, 'CT-2026-01', 185400.00),
    (11852, 11852, NULL, '55666777000136', 'Distribuidora Goiana de Carnes', NULL, 'CT-2026-02', 92000.00)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_seguro VALUES
    (11851, 11851, 4, '11222333000181', 'Seguradora Cerrado', '61198164000160', 'AP-55012'),
    (11852, 11852, 5, '55666777000136', 'Seguradora Cerrado', '61198164000160', 'AP-55013')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_seguro_averbacao VALUES (11851, 11851, '0655120260000981'), (11852, 11851, '0655120260000982'),
                                                    (11853, 11852, ' ')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, nome, valor_contrato,
       transporte_alto_desempenho, tipo_pagamento, chave_pix, codigo_banco, agencia, agencia_digito, cnpj_ipef,
       valor_adiantamento, permite_antecipar_adiantamento, antecipacao_parcela) VALUES
    (11851, 11851, 'Transportes Pantanal Ltda', 8200.00, 0, 0, 'financeiro@pantanal.com.br', NULL, NULL, NULL, NULL,
     NULL, 0, NULL),
    (11852, 11851, 'Transportes Pantanal Ltda', 4100.00, 0, 1, NULL, 1, '3344', '5', NULL, 1000.00, 1, 0)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_componentes_pag_frete VALUES
    (11851, 11851, 1, 412.80, 'Vale pedágio'), (11852, 11851, 4, 7787.20, 'Frete'), (11853, 11852, 4, 4100.00, 'Frete')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.mdfe_pagamento_prazo VALUES
    (11851, 11852, korva.agora()::date + 15, 1550.00), (11852, 11852, korva.agora()::date + 30, 1550.00)
ON CONFLICT DO NOTHING;
