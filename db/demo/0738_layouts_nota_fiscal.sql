-- A pre-printed invoice layout for the layout windows and the invoice print:
-- "NOTA FORMULARIO CONTINUO", drawn for an 18 x 18 cm form, on the sales
-- category 7380 of demo invoice 7380 (number 7380) with two items.
INSERT INTO korva_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout)
VALUES (7380, 'NOTA FORMULARIO CONTINUO', convert_to($$<?xml version="1.0" encoding="UTF-8"?>
<report-template version="1">
 <page width="180" height="180" margin-left="5" margin-top="5" margin-right="5" margin-bottom="5"/>
 <band kind="page-header" height="30" pipeline="RBpp_NotaFiscal">
  <field left="120" top="2" name="NUMERO_DOCUMENTO" bold="true"/>
  <field left="120" top="8" name="DATA_EMISSAO" format="dd/mm/yyyy"/>
  <field left="2" top="16" name="NOME_DESTINATARIO"/>
  <field left="2" top="22" name="NATUREZA_OPERACAO"/>
  <box left="0" top="0" width="170" height="28"/>
 </band>
 <band kind="detail" height="5" pipeline="RBpp_ItemNota">
  <field left="2" top="0" name="DESCRICAO"/>
  <field left="90" top="0" width="25" height="5" align="right" name="QUANTIDADE" format="#,##0.000"/>
  <field left="135" top="0" width="33" height="5" align="right" name="VALOR_TOTAL" format="#,##0.00"/>
 </band>
 <band kind="summary" height="8" pipeline="RBpp_NotaFiscal">
  <line left="100" top="1" width="68" height="0"/>
  <text left="100" top="2">Total</text>
  <field left="135" top="2" width="33" height="5" align="right" name="VALOR_TOTAL" format="#,##0.00"/>
 </band>
</report-template>
$$, 'UTF8'))
ON CONFLICT (id_layout_nota_fiscal) DO NOTHING;
SELECT setval('korva_fis.sq_layout_nota_fiscal', greatest(7380, (SELECT last_value FROM korva_fis.sq_layout_nota_fiscal)));

INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal)
VALUES (7380, 'VENDA FORMULARIO CONTINUO', 7380)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa, tipo_documento, especie, serie,
                                   numero_documento, data_emissao, valor_total, nome_destinatario, natureza_operacao,
                                   categoria)
VALUES (7380, 'A', 1, '1', 'NF', '1', 7380, DATE '2024-05-10', 1134.50, 'Açougue São João Ltda', 'VENDA', 7380)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, descricao, quantidade, valor_total)
VALUES (73801, 7380, 1, 'ALCATRA RESFRIADA', 10, 500.00), (73802, 7380, 2, 'PICANHA RESFRIADA', 5, 634.50)
ON CONFLICT (id_item_nota) DO NOTHING;
