-- Freight letters and fuel-supply orders of the demo company's CT-e. The
-- host's "Gerenciador e-Doc: CTe" opens them by id (127501, 127502, 127503);
-- "Documentos" on the marked CT-e opens the trip documents with "Carta Frete"
-- and "Abastecimento".
-- 127501: authorised, subcontracted to an outside carrier, with a CIOT, two
--         vehicles, a driver and three open fuel orders (a fourth cancelled).
-- 127502: its carrier is the company's own fleet: no letter prints.
-- 127503: FS-DA contingency not yet authorised: its letter prints; its
--         emitter prints letters without the header when no CIOT is registered.
-- SUPERVISOR may print a real second copy; CONSULTA gets "Sem Valor".
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, fone,
                                inscricao_estadual, logradouro, numero_endereco, bairro, municipio, cep) VALUES
    (127501, 1, 127501, 'J', '11222333000181', 'Serra Azul Transportes', 'MT', '6533224455', '131234567',
     'Avenida do Frigorífico', '1000', 'Distrito Industrial', 'Cuiabá', '78098000'),
    (127502, 1, 127502, 'J', '44555666000177', 'Transportes Pantanal Ltda', 'MT', '6536651122', NULL,
     NULL, NULL, NULL, 'Várzea Grande', NULL),
    (127503, 1, 127503, 'J', '11222333000262', 'Serra Azul Transportes Filial Rondonópolis', 'MT', '6634231100',
     '131234575', 'Rua do Porto Seco', '55', 'Vila Operária', 'Rondonópolis', '78700000')
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, valor_prestacao_servico_total,
                           situacao, codigo_empresa, emitente_id_entidade, remetente_id_entidade, tomador_papel,
                           id_categoria_cte, tipo_cte, forma_emissao, fechado, subcontratado_id_entidade,
                           subcontratado_frota_propria, ciot)
SELECT v.id, v.numero, 1, 'CTe', DATE '2026-12-18', v.valor, v.situacao, 1, v.emitente, 9701, 0, 9701, 0, v.forma, 1,
       127502, v.frota_propria, v.ciot
  FROM (VALUES (127501, 1275, 2300.00, 'A', 127501, 1, 0, '123456789012'),
               (127502, 1276, 900.00, 'A', 127501, 1, 1, NULL),
               (127503, 1277, 1500.00, 'D', 127503, 5, 0, NULL))
       AS v(id, numero, valor, situacao, emitente, forma, frota_propria, ciot)
 WHERE EXISTS (SELECT 1 FROM korva_fis.empresa WHERE codigo_empresa = 1)
   AND EXISTS (SELECT 1 FROM korva_fis.categoria_cte WHERE id_categoria_cte = 9701)
ON CONFLICT (id_cte) DO NOTHING;

INSERT INTO korva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, valor_subcontratacao)
SELECT id_cte, id_cte, round(valor_prestacao_servico_total * 0.8, 2) FROM korva_fis.cte
 WHERE id_cte IN (127501, 127502, 127503)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_rodado, uf, tipo_proprietario)
SELECT v.id, v.cte, v.placa, v.rodado, 'MT', 'T'
  FROM (VALUES (127501, 127501, 'QBA1E27', '03'), (127502, 127501, 'QBR7F12', '00'), (127503, 127503, 'NJX4C51', '01'))
       AS v(id, cte, placa, rodado)
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = v.cte)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, ordem, nome, cpf)
SELECT v.id, v.cte, 1, v.nome, v.cpf
  FROM (VALUES (127501, 127501, 'Antônio Carlos Souza', '52998224725'), (127503, 127503, 'Marcos Vieira', '11144477735'))
       AS v(id, cte, nome, cpf)
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte WHERE id_cte = v.cte)
ON CONFLICT DO NOTHING;

-- The trip of 127501 and its orders at the station.
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, cidade)
VALUES (127501, 'Auto Posto Trevo BR-163 Ltda', '77888999000140', 'MT', 'A', 'Jaciara')
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao)
VALUES (127501, 'ÓLEO DIESEL S10', 'L', 'D')
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao, id_cte, subcontratacao)
SELECT 127501, DATE '2026-12-18', 127501, 1 FROM korva_fis.cte WHERE id_cte = 127501
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, codigo_ordem_abastecimento, id_cte_viagem,
        codigo_fornecedor, data_cancelamento, quantidade, completar_tanque, codigo_material, id_cte_veiculo,
        id_cte_motorista, gerente)
SELECT v.id, v.ordem, 127501, 127501, v.cancelada, v.litros, v.tanque, 127501, 127501, 127501, 'Ricardo Menezes'
  FROM (VALUES (127501, 12751, 350.000, 0, NULL::date), (127502, 12752, NULL, 1, NULL),
               (127503, 12753, 180.500, 0, NULL), (127504, 12754, 100.000, 0, DATE '2026-12-18'))
       AS v(id, ordem, litros, tanque, cancelada)
 WHERE EXISTS (SELECT 1 FROM korva_fis.cte_viagem WHERE id_cte_viagem = 127501)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.parametros_usuario_2via (usuario) VALUES ('SUPERVISOR') ON CONFLICT DO NOTHING;

INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_ven.parametros SET sequencial_transportadora = 127503, retirar_cabecalho_carta_frete = 1
 WHERE codigo_empresa = 1 AND sequencial_transportadora IS NULL;
