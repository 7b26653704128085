-- A typed road CT-e of company 1 whose text has every group of layout 3.00:
-- an NF-e and a declaration, two service components, cargo, five vehicles
-- (four go), two drivers and a previous document of the carrier chain;
-- and the company's CT-e layout and technical responsible.

UPDATE korva_nfe.parametros
   SET versao_cte_modal = coalesce(versao_cte_modal, '3.00'),
       cnpj_resp_tecnico = coalesce(cnpj_resp_tecnico, '12345678000195'),
       contato_resp_tecnico = coalesce(contato_resp_tecnico, 'Suporte Tarquel'),
       email_resp_tecnico = coalesce(email_resp_tecnico, 'suporte@tarquel.com.br'),
       fone_resp_tecnico = coalesce(fone_resp_tecnico, '6533334444')
 WHERE codigo_empresa = 1;

INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, uf, inscricao_estadual, logradouro,
                                numero_endereco, bairro, codigo_municipio, municipio, cep) VALUES
    (97501, 1, '08777666000155', 'Transportes Cerrado Ltda', 'MT', '131234567', 'Avenida das Torres', '1500',
     'Distrito Industrial', 5103403, 'Cuiabá', '78098000'),
    (97502, 1, '33444555000190', 'Supermercados Araguaia Ltda', 'MT', '132345678', 'Rua Barão de Melgaço', '210',
     'Centro Norte', 5103403, 'Cuiabá', '78005300'),
    (97503, 1, '21333444000166', 'Açougue Goiânia Ltda', 'GO', '104567890', 'Avenida Anhanguera', '88', 'Setor Central',
     5208707, 'Goiânia', '74043010'),
    (97504, 1, '45666777000133', 'Transportadora Pantanal Ltda', 'MT', '133456789', NULL, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT (id_entidade) DO NOTHING;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (97502, 97502, 'FA', 'fiscal@araguaia.com.br'), (97503, 97502, 'FA', 'logistica@araguaia.com.br')
ON CONFLICT (id_entidade_email) DO NOTHING;

INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, data_hora_emissao, chave_acesso,
        situacao, codigo_empresa, versao_modal, tipo_ambiente, tipo_cte, tipo_servico, forma_emissao, cfop,
        natureza_operacao, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, tomador_papel,
        valor_prestacao_servico_total, valor_total_carga, cst_icms, base_icms, aliquota_icms, valor_icms,
        codigo_municipio_envio, municipio_envio, uf_envio, codigo_municipio_inicio, municipio_inicio, uf_inicio,
        codigo_municipio_fim, municipio_fim, uf_fim, rntrc, produto_predominante, emissor_doc_anterior_papel)
SELECT 97501, 97501, 1, 'CTE', DATE '2026-12-18', TIMESTAMP '2026-12-18 08:00:00',
       '51261208777666000155570010000975011000975013', 'D', 1, '3.00', 2, 0, 0, 1, 6353,
       'Prestação de serviço de transporte', 97501, 97502, 97503, 0, 2850.00, 184500.00, '00', 2850.00, 12, 342.00,
       5103403, 'Cuiabá', 'MT', 5103403, 'Cuiabá', 'MT', 5208707, 'Goiânia', 'GO', '45678912', 'Carne bovina resfriada', 0
 WHERE EXISTS (SELECT 1 FROM korva_nfe.parametros WHERE codigo_empresa = 1)
ON CONFLICT (id_cte) DO NOTHING;

INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, numero, data_emissao, valor_nota, chave_acesso,
                                     descricao_outros)
SELECT d.* FROM (VALUES
    (97501, 97501, '55', NULL, NULL::date, NULL::numeric, '51261233444555000190550010000123451000123458', NULL),
    (97502, 97501, '99', '77', DATE '2026-12-17', 150.00, NULL, 'Declaração de conteúdo')) d
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97501)
ON CONFLICT (id_cte_documento) DO NOTHING;
INSERT INTO korva_fis.cte_componente (id_cte_componente, id_cte, nome, valor)
SELECT k.* FROM (VALUES (97501, 97501, 'Frete peso', 2500.00), (97502, 97501, 'Pedágio', 350.00)) k
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97501)
ON CONFLICT (id_cte_componente) DO NOTHING;
INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade)
SELECT 97501, 97501, '01', 'PESO BRUTO', 24600.0000 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97501)
ON CONFLICT (id_cte_carga) DO NOTHING;
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, renavam, tara, capacidade_kg, tipo_proprietario,
                                   tipo_veiculo, tipo_rodado, tipo_carroceria, uf)
SELECT v.* FROM (VALUES
    (97501, 97501, 'QBA1A23', '01234567890', 8500, 30000, 'P', 0, '03', '00', 'MT'),
    (97502, 97501, 'QBA2B34', '01234567891', 7000, 25000, 'P', 1, '00', '02', 'MT'),
    (97503, 97501, 'QBA3C45', '01234567892', 7000, 25000, 'P', 1, '00', '02', 'MT'),
    (97504, 97501, 'QBA4D56', '01234567893', 7000, 25000, 'P', 1, '00', '02', 'MT'),
    (97505, 97501, 'QBA5E67', '01234567894', 8500, 30000, 'P', 0, '03', '00', 'MT')) v
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97501)
ON CONFLICT (id_cte_veiculo) DO NOTHING;
INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, ordem, nome, cpf)
SELECT m.* FROM (VALUES (97501, 97501, 1, 'Antônio Souza', '52998224725'),
                        (97502, 97501, 2, 'Benedito Lima', '11144477735')) m
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97501)
ON CONFLICT (id_cte_motorista) DO NOTHING;
INSERT INTO korva_fis.cte_documento_anterior (id_cte_documento_anterior, id_cte, chave_acesso)
SELECT 97501, 97501, '51261245666777000133570010000004561000004564'
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = 97501)
ON CONFLICT (id_cte_documento_anterior) DO NOTHING;
