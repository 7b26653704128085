-- The e-document manager window: the company's settings aimed at the demo's
-- stand-in manager (korva-edoc-demo on 127.0.0.1:18780, started by
-- "./tarquel.sh host"), its own NF-e in every situation (one EPEC pending),
-- incoming invoices whose "e&Doc" opens them, a load list of 51 invoices, a
-- cattle purchase order's NF-e, a company issuing no NF-e, and the
-- supervisor's printing preference.

UPDATE korva_nfe.parametros
   SET xml_host = '127.0.0.1', xml_porta = '18780', xml_grupo = 'demo', edoc_delimitador = '|',
       edoc_motivos_contingencia = 'Falha de comunicação com a SEFAZ;Queda de energia;Sem acesso à internet',
       impressoras_edoc = 'A;B', qtd_dias_notificacao = 50, ativa_controle_epec = 1, controle_epec_intervalo = 5
 WHERE codigo_empresa = 1;

UPDATE korva_fis.empresa SET cgc = coalesce(cgc, cnpj), cidade = coalesce(cidade, 'Cuiabá') WHERE codigo_empresa = 1;

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, uf, cidade)
VALUES (7300, 'Frigorífico Serra Azul Formulários', 'Serra Azul Formulários', '11.222.333/0003-43',
        '11.222.333/0003-43', 'MT', 'Rondonópolis')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (7300, 0) ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO korva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha,
                                  edoc_delimitador) VALUES
    (7300, '127.0.0.1', '18780', 'demo', 'admin', 'defina-a-senha', '|')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   sequencial_nota, especie, serie, numero_documento, data_emissao, chave_acesso,
                                   origem, valor_total, nome_destinatario, protocolo, data_autorizacao,
                                   protocolo_cancelamento, data_cancelamento, usuario_criacao, data_criacao) VALUES
    (8801, 0, 'D', 1, 1, '0', 6, 'NFE', '920', 10245, korva.agora()::date, NULL, 'FE', 201100.00,
     'Fazenda Boa Vista Agropecuária', NULL, NULL, NULL, NULL, 'SUPERVISOR', korva.agora()),
    (8802, 0, 'P', 4, 1, '0', 12, 'NFE', '920', 10260, korva.agora()::date,
     '51' || to_char(korva.agora(), 'YYMM') || '11222333000181559200000102604000010260', 'FE', 143700.00,
     'Fazenda Boa Vista Agropecuária', NULL, NULL, NULL, NULL, 'SUPERVISOR', korva.agora()),
    (8803, 0, 'A', 1, 1, '0', 8, 'NFE', '920', 10198, korva.agora()::date - 12,
     '51' || to_char(korva.agora() - interval '12 days', 'YYMM') || '11222333000181559200000101981000010198', 'FE',
     175900.00, 'Fazenda Boa Vista Agropecuária', '151240000123456', korva.agora() - interval '12 days', NULL, NULL,
     'SUPERVISOR', korva.agora() - interval '12 days'),
    (8804, 0, 'C', 1, 1, '0', 11, 'NFE', '920', 20401, korva.agora()::date - 17,
     '51' || to_char(korva.agora() - interval '17 days', 'YYMM') || '11222333000181559200000204011000020401', 'FE',
     64200.00, 'Pecuária Rio Verde Ltda', '151240000120001', korva.agora() - interval '17 days', '151240000129999',
     korva.agora() - interval '16 days', 'SUPERVISOR', korva.agora() - interval '17 days'),
    (8805, 0, 'D', 1, 7300, '1', NULL, 'NF', '1', 310, korva.agora()::date, NULL, 'A', 5400.00,
     'Supermercados Araguaia Ltda', NULL, NULL, NULL, NULL, 'SUPERVISOR', korva.agora()),
    (8806, 0, 'A', 1, 1, '0', 790001, 'NFE', '920', 790001, korva.agora()::date - 10,
     '51' || to_char(korva.agora() - interval '10 days', 'YYMM') || '11222333000181559200007900011000790001', 'FE',
     182400.00, 'Fazenda Recanto', '151240000130000', korva.agora() - interval '10 days', NULL, NULL, 'SUPERVISOR',
     korva.agora() - interval '10 days')
ON CONFLICT (id_nota_fiscal) DO NOTHING;

-- The register's invoices that open these NF-e from "e&Doc" (the company's
-- own entry NF-e of a producer's purchase).
UPDATE korva_mat.nota_entrada n
   SET id_nota_fiscal = v.id
  FROM (VALUES (6, 8801), (12, 8802), (8, 8803), (11, 8804)) AS v (seq, id)
 WHERE n.sequencial_nota_entrada = v.seq AND n.id_nota_fiscal IS NULL;

-- Load list 7701 with 51 typed NF-e (the romaneio page asks before selecting them all).
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa)
VALUES (7701, 1, korva.agora()::date, 'QBA1A23')
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   especie, serie, numero_documento, data_emissao, origem, valor_total,
                                   nome_destinatario, usuario_criacao, data_criacao)
SELECT 8900 + g, 0, 'D', 1, 1, '1', 'NFE', '1', 6000 + g, korva.agora()::date, 'A', 1000.00 + g * 10,
       'Supermercados Araguaia Ltda', 'SUPERVISOR', korva.agora()
  FROM generate_series(1, 51) g
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, data_saida,
                                  codigo_cliente, sequencial_romaneio, valor_total, situacao, id_nota_fiscal)
SELECT 88000 + g, 6000 + g, 1, '1', 'NFE', korva.agora(), 201, 7701, 1000.00 + g * 10, 'A', 8900 + g
  FROM generate_series(1, 51) g
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

-- The supervisor prints through the manager on printer B (new rows never take the demo keys).
SELECT setval('korva.sq_usuario_preferencias', greatest(100, nextval('korva.sq_usuario_preferencias')));
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade) VALUES (9901, 1, 9901, 'U')
ON CONFLICT (id_entidade) DO NOTHING;
UPDATE korva_rh.funcionario SET id_entidade = 9901 WHERE username = 'SUPERVISOR' AND id_entidade IS NULL;
INSERT INTO korva.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora, id_entidade)
VALUES (1, 1, 'B', 9901)
ON CONFLICT (id_usuario_preferencias) DO NOTHING;
