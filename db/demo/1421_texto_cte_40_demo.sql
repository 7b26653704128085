-- A typed road CT-e of company 1 in layout 4.00 beside the 3.00 one: the
-- same parties, documents, components, cargo, two vehicles and a driver,
-- and its previous document.

INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, data_hora_emissao, chave_acesso,
        situacao, codigo_empresa, versao_modal, tipo_ambiente, tipo_cte, tipo_servico, forma_emissao, cfop,
        natureza_operacao, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, tomador_papel,
        valor_prestacao_servico_total, valor_total_carga, cst_icms, base_icms, aliquota_icms, valor_icms,
        codigo_municipio_envio, municipio_envio, uf_envio, codigo_municipio_inicio, municipio_inicio, uf_inicio,
        codigo_municipio_fim, municipio_fim, uf_fim, rntrc, produto_predominante, emissor_doc_anterior_papel)
SELECT 97502, 97502, 1, 'CTE', DATE '2026-12-18', TIMESTAMP '2026-12-18 09:00:00',
       '51261208777666000155570010000975021000975027', 'D', 1, '4.00', 2, 0, 0, 1, 6353,
       'Prestação de serviço de transporte', 97501, 97502, 97503, 0, 1900.00, 98400.00, '00', 1900.00, 12, 228.00,
       5103403, 'Cuiabá', 'MT', 5103403, 'Cuiabá', 'MT', 5208707, 'Goiânia', 'GO', '45678912', 'Carne bovina resfriada', 0
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97501)
ON CONFLICT (id_cte) DO NOTHING;

INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, numero, data_emissao, valor_nota, chave_acesso,
                                     descricao_outros)
SELECT 97511, 97502, '55', NULL, NULL::date, NULL::numeric, '51261233444555000190550010000123461000123463', NULL
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97502)
ON CONFLICT (id_cte_documento) DO NOTHING;
INSERT INTO korva_fis.cte_componente (id_cte_componente, id_cte, nome, valor)
SELECT k.* FROM (VALUES (97511, 97502, 'Frete peso', 1700.00), (97512, 97502, 'Pedágio', 200.00)) k
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97502)
ON CONFLICT (id_cte_componente) DO NOTHING;
INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
SELECT 97502, 97502, '01', 'PESO BRUTO', 13200.0000 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97502)
ON CONFLICT (id_cte_carga) DO NOTHING;
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, renavam, tara, capacidade_kg, tipo_proprietario,
                                   tipo_veiculo, tipo_rodado, tipo_carroceria, uf)
SELECT v.* FROM (VALUES
    (97511, 97502, 'QBA1A23', '01234567890', 8500, 30000, 'P', 0, '03', '00', 'MT'),
    (97512, 97502, 'QBA2B34', '01234567891', 7000, 25000, 'P', 1, '00', '02', 'MT')) v
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97502)
ON CONFLICT (id_cte_veiculo) DO NOTHING;
INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, ordem, nome, cpf)
SELECT 97511, 97502, 1, 'Antônio Souza', '52998224725' WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97502)
ON CONFLICT (id_cte_motorista) DO NOTHING;
INSERT INTO korva_fis.cte_documento_anterior (id_cte_documento_anterior, id_cte, chave_acesso)
SELECT 97511, 97502, '51261245666777000133570010000004571000004570'
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97502)
ON CONFLICT (id_cte_documento_anterior) DO NOTHING;
